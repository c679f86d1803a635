// Contract (ui/backend.h), ui/tbutton.h: TButton.
// A push button. An "&" in the caption marks the accelerator letter: Alt
// plus the letter clicks the button, and so does the letter alone while any
// button of the window has the focus. Never a default or cancel button.
#pragma once

#include <QPushButton>
#include <QString>

#include "ui/accelerator.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public QPushButton, public TComponent, public AcceleratedButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }

  std::string AcceleratorCaption() const override { return text().toStdString(); }
  bool Clickable() const override { return isEnabled() && isVisible(); }
  void ClickByAccelerator() override { click(); }

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace veldamo::ui
