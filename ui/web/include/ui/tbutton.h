// Contract (ui/backend.h), ui/tbutton.h: TButton.
// A push button: a <button> of the page, its accelerator letter underlined;
// its caption and click kept by ButtonBase (ui/control_base.h).
#pragma once

#include <string>

#include "ui/control_base.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl, public ButtonBase {
 public:
  explicit TButton(TControl* parent);

  void SetCaption(const std::string& caption);
};

}  // namespace veldamo::ui
