// A push button: a <button> of the page, its accelerator letter underlined.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl {
 public:
  explicit TButton(TControl* parent);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void Click() {
    if (OnClick) OnClick(this);
  }
  TNotifyEvent OnClick;

 private:
  std::string caption_;
};

}  // namespace veldamo::ui
