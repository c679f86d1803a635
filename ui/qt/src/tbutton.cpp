#include "ui/tbutton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

#include "ui/tform.h"

namespace veldamo::ui {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

QChar TButton::Accelerator() const {
  const QString caption = text();
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
    ++i;  // "&&" is a literal ampersand
  }
  return {};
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

void TButton::keyPressEvent(QKeyEvent* event) {
  // A letter typed without Alt or Ctrl goes to the window as a dialog
  // character; Shift and Caps Lock only change its case.
  const Qt::KeyboardModifiers held =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  auto* form = dynamic_cast<TForm*>(window());
  if (held == Qt::NoModifier && event->text().size() == 1 && form != nullptr &&
      form->DialogChar(event->text().front())) {
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace veldamo::ui
