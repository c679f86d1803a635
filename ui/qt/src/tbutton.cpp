#include "ui/tbutton.h"

#include <QShortcutEvent>

namespace veldamo::ui {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

bool TButton::event(QEvent* event) {
  // Qt answers a mnemonic with an animated click that fires about 100 ms
  // later; the accelerator clicks at once, as the letter alone does.
  if (event->type() == QEvent::Shortcut) {
    const auto* shortcut_event = static_cast<QShortcutEvent*>(event);
    if (!shortcut_event->isAmbiguous() && shortcut_event->key() == shortcut()) {
      if (isEnabled()) click();
      return true;
    }
  }
  return QPushButton::event(event);
}

}  // namespace veldamo::ui
