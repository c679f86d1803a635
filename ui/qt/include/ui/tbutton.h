// A push button. An "&" in the caption marks the accelerator letter: Alt
// plus the letter clicks the button, and so does the letter alone while any
// button of the window has the focus. Never a default or cancel button.
#pragma once

#include <QPushButton>
#include <QString>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton : public QPushButton, public TComponent {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }

  // The caption's accelerator (AcceleratorOf), or 0.
  char32_t Accelerator() const;

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace veldamo::ui
