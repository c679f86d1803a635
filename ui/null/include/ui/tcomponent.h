// The component layer with no toolkit: every control keeps what was done to
// it, so that the shared window can be tested without a window system.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/tcolor.h"
#include "ui/component.h"
#include "ui/tfont.h"

namespace veldamo::ui {

struct ControlBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ControlBounds&, const ControlBounds&) = default;
};

// A control made inside its parent, which owns it; it takes its parent's
// font.
class TControl : public TComponent {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TControl* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }

  const std::string& Name() const { return name_; }
  void SetObjectName(std::string name) { name_ = std::move(name); }
  const ControlBounds& Bounds() const { return bounds_; }
  void SetGeometry(int left, int top, int width, int height);
  const TFont& Font() const { return font_; }

  // The control Tab moves on to from this one, if any.
  TControl* TabNext() const { return tab_next_; }
  void SetTabNext(TControl* next) { tab_next_ = next; }

  // Marked as the window's status area.
  bool StatusArea() const { return status_area_; }
  void MarkStatusArea() { status_area_ = true; }

 protected:
  explicit TControl(TControl* parent);
  void SetFontData(const TFont& font) { font_ = font; }

 private:
  TControl* parent_;
  std::vector<std::unique_ptr<TControl>> children_;
  std::string name_;
  ControlBounds bounds_;
  TFont font_;
  TControl* tab_next_ = nullptr;
  bool status_area_ = false;
};

inline void SetName(TControl* control, const char* name) { control->SetObjectName(name); }
inline void SetBounds(TControl* control, int left, int top, int width, int height) {
  control->SetGeometry(left, top, width, height);
}
inline void SetTabOrder(TControl* first, TControl* second) { first->SetTabNext(second); }

}  // namespace veldamo::ui
