// Contract (ui/backend.h), ui/tcomponent.h: SetName, SetBounds and SetTabOrder for any control.
// The component layer on plain Win32: TControl, a component with a native
// window. Windows' own headers stay out of here: handles are named by their
// opaque types.
#pragma once

#include <cstdint>
#include <optional>

#include "puzzle/tcolor.h"
#include "ui/control_base.h"

struct HWND__;
struct HDC__;

namespace veldamo::ui {

using WindowHandle = HWND__*;

// A control of the shared tree (ui/control_base.h) with a window of its
// own. Positions and sizes are the layout's pixels; on a scaled desktop the
// window is that many times larger.
class TControl : public ControlBase {
 public:
  ~TControl() override;

  WindowHandle Handle() const { return handle_; }
  TControl* Parent() const { return static_cast<TControl*>(ParentControl()); }

  // The window's messages; nullopt leaves a message to the default handling.
  // Here: the window is painted whole by Paint, its background never erased.
  virtual std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                               std::intptr_t lparam);

 protected:
  explicit TControl(TControl* parent) : ControlBase(parent) {}
  // Makes the native window; a child control's window is a child of its
  // parent's. `window_class` is a UTF-16 class name.
  void CreateHandle(const wchar_t* window_class, unsigned long style, unsigned long ex_style = 0);
  void Invalidate();
  // Paints the whole window on `dc`, in device pixels.
  virtual void Paint(HDC__* dc);

 private:
  void GeometryChanged() override;

  WindowHandle handle_ = nullptr;
};

// `second` follows `first` when Tab is pressed.
void SetTabOrder(TControl* first, TControl* second);

}  // namespace veldamo::ui
