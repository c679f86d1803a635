// A push button with no window: its caption and its click.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl {
 public:
  explicit TButton(TControl* parent) : TControl(parent) {}

  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

  void Click() {
    if (OnClick) OnClick(this);
  }
  TNotifyEvent OnClick;

 private:
  std::string caption_;
};

}  // namespace veldamo::ui
