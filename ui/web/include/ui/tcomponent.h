// Contract (ui/backend.h), ui/tcomponent.h: SetName, SetBounds and SetTabOrder for any control.
// The component layer in the browser: every control is an element of the
// page, made and changed through the page script (src/page.js), and known
// to it by a number.
#pragma once

#include "puzzle/tcolor.h"
#include "ui/control_base.h"

namespace veldamo::ui {

// A control of the shared tree (ui/control_base.h), an element of the page.
// Positions and sizes are CSS pixels.
class TControl : public ControlBase {
 public:
  ~TControl() override;

  int Id() const { return id_; }
  TControl* Parent() const { return static_cast<TControl*>(ParentControl()); }

  // The control with page number `id`, or nullptr.
  static TControl* FromId(int id);
  // One more than the highest page number given.
  static int Count();

 protected:
  // `kind` is the element the page makes: see src/page.h.
  TControl(TControl* parent, int kind);
  // After new bounds: what a control draws for its size.
  virtual void Resized() {}

 private:
  void NameChanged() override;
  void GeometryChanged() override;

  int id_;
};

// Tab follows the page's order, in which the window makes its buttons; both
// become tab stops.
void SetTabOrder(TControl* first, TControl* second);

}  // namespace veldamo::ui
