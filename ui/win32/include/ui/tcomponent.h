// The component layer on plain Win32: TControl, a component with a native
// window. Windows' own headers stay out
// of here: handles are named by their opaque types.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/tcolor.h"
#include "ui/component.h"
#include "ui/tfont.h"

struct HWND__;
struct HDC__;

namespace veldamo::ui {

using WindowHandle = HWND__*;

// A component with a window of its own. A control is made inside its parent,
// which owns it; it takes its parent's font. Positions and sizes are the
// layout's pixels; on a scaled desktop the window is that many times larger.
class TControl : public TComponent {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  WindowHandle Handle() const { return handle_; }
  TControl* Parent() const { return parent_; }

  const std::string& ObjectName() const { return name_; }
  void SetObjectName(std::string name) { name_ = std::move(name); }

  void SetGeometry(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  const TFont& Font() const { return font_; }

  // The window's messages; nullopt leaves a message to the default handling.
  // Here: the window is painted whole by Paint, its background never erased.
  virtual std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                               std::intptr_t lparam);

 protected:
  explicit TControl(TControl* parent);
  // Makes the native window; a child control's window is a child of its
  // parent's. `window_class` is a UTF-16 class name.
  void CreateHandle(const wchar_t* window_class, unsigned long style, unsigned long ex_style = 0);
  void SetFontData(const TFont& font) { font_ = font; }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
  void Invalidate();
  // Paints the whole window on `dc`, in device pixels.
  virtual void Paint(HDC__* dc);

 private:
  TControl* parent_;
  WindowHandle handle_ = nullptr;
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TFont font_;
  std::vector<std::unique_ptr<TControl>> children_;
};

// What the shared window code does to any control.
inline void SetName(TControl* control, const char* name) { control->SetObjectName(name); }
inline void SetBounds(TControl* control, int left, int top, int width, int height) {
  control->SetGeometry(left, top, width, height);
}
// `second` follows `first` when Tab is pressed.
void SetTabOrder(TControl* first, TControl* second);

}  // namespace veldamo::ui
