// Contract (ui/backend.h), ui/tcomponent.h: SetName, SetBounds and SetTabOrder for any control.
// The component layer with no toolkit: every control keeps what was done to
// it, so that the shared window can be tested without a window system.
#pragma once

#include "puzzle/tcolor.h"
#include "ui/control_base.h"

namespace veldamo::ui {

struct ControlBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ControlBounds&, const ControlBounds&) = default;
};

// A control of the shared tree (ui/control_base.h) that also keeps its tab
// order and whether it is the status area.
class TControl : public ControlBase {
 public:
  TControl* Parent() const { return static_cast<TControl*>(ParentControl()); }
  ControlBounds Bounds() const { return {Left(), Top(), Width(), Height()}; }

  // The control Tab moves on to from this one, if any.
  TControl* TabNext() const { return tab_next_; }
  void SetTabNext(TControl* next) { tab_next_ = next; }

  // Marked as the window's status area.
  bool StatusArea() const { return status_area_; }
  void MarkStatusArea() { status_area_ = true; }

 protected:
  explicit TControl(TControl* parent) : ControlBase(parent) {}

 private:
  TControl* tab_next_ = nullptr;
  bool status_area_ = false;
};

inline void SetTabOrder(TControl* first, TControl* second) { first->SetTabNext(second); }

}  // namespace veldamo::ui
