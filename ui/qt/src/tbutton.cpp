#include "ui/tbutton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

#include "ui/accelerator.h"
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

char32_t TButton::Accelerator() const { return AcceleratorOf(text().toStdString()); }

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
  // With the focus here, the letter alone is an accelerator too; Shift and
  // Caps Lock only change its case.
  auto* form = dynamic_cast<TForm*>(window());
  if (form != nullptr && event->text().size() == 1 &&
      form->ClickAccelerator(AcceleratorFor(ChordOf(*event, event->text().front().unicode(), true)))) {
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace veldamo::ui
