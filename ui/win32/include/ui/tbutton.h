// Contract (ui/backend.h), ui/tbutton.h: TButton.
// A push button: a system BUTTON control. An "&" in the caption marks the
// accelerator letter, which the form answers from the message loop by the
// shared rule (Alt plus the letter, or the letter alone while a button has
// the focus). Never a default or cancel button.
#pragma once

#include <string>

#include "ui/control_base.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl, public ButtonBase {
 public:
  explicit TButton(TControl* parent);

  void SetCaption(const std::string& caption);

  // The button's own state, as the dialog manager reads it.
  bool Clickable() const override;
  // As the dialog manager clicks it: the button takes the focus too.
  void ClickByAccelerator() override;
};

}  // namespace veldamo::ui
