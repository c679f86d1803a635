// A push button with no window: its caption and its click.
#pragma once

#include <string>

#include "ui/accelerator.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public TControl, public AcceleratedButton {
 public:
  explicit TButton(TControl* parent) : TControl(parent) {}

  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

  void Click() {
    if (OnClick) OnClick(this);
  }
  TNotifyEvent OnClick;

  std::string AcceleratorCaption() const override { return caption_; }
  bool Clickable() const override { return true; }
  void ClickByAccelerator() override { Click(); }

 private:
  std::string caption_;
};

}  // namespace veldamo::ui
