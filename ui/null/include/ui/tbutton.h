// Contract (ui/backend.h), ui/tbutton.h: TButton.
// A push button with no window: its caption and its click (ui/control_base.h).
#pragma once

#include <string>

#include "ui/control_base.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl, public ButtonBase {
 public:
  explicit TButton(TControl* parent) : TControl(parent) {}

  void SetCaption(const std::string& caption) { KeepCaption(caption); }
};

}  // namespace veldamo::ui
