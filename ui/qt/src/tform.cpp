#include "ui/tform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ui/tapplication.h"
#include "ui/fonts.h"
#include "ui/tbutton.h"
#include "ui/x11_frame.h"

namespace veldamo::ui {

namespace {

// A Wayland client cannot place its windows; the compositor does.
bool CanPlaceWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// How long a window manager may take to tell the frame it will draw.
constexpr std::chrono::milliseconds kFrameAnswerLimit{500};

}  // namespace

TForm::TForm() : QWidget(nullptr) {
  // A single fixed frame: title, system menu, minimise and close; no
  // maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  QPalette face = palette();
  face.setColor(QPalette::Window, BtnFaceColor());
  setPalette(face);
}

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetFont(const TFont& font) {
  setFont(LayoutFont(QString::fromStdString(font.face), font.height, font.italic));
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, ToQColor(font.color));
  colours.setColor(QPalette::ButtonText, ToQColor(font.color));
  setPalette(colours);
}

KeyChord ChordOf(const QKeyEvent& event, char32_t character, bool button_has_focus) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return KeyChord{character, held.testFlag(Qt::AltModifier), held.testFlag(Qt::ControlModifier),
                  held.testFlag(Qt::MetaModifier), button_has_focus};
}

bool TForm::DialogChar(QChar c) {
  return ClickAccelerator(AcceleratorFor(KeyChord{c.unicode(), false, false, false, true}));
}

bool TForm::ClickAccelerator(char32_t accelerator) {
  if (accelerator == 0) return false;
  for (TButton* button : findChildren<TButton*>()) {
    if (button->Accelerator() == accelerator && button->isEnabled() && button->isVisible()) {
      button->click();
      return true;
    }
  }
  return false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Alt plus an accelerator letter, in either case. Qt's own mnemonic
  // shortcut catches Alt+letter without Shift before this is reached. The
  // key names the letter: with Alt held the text may be empty.
  const int key = event->key();
  char32_t c = 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    c = U'A' + static_cast<char32_t>(key - Qt::Key_A);
  } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    c = U'0' + static_cast<char32_t>(key - Qt::Key_0);
  } else if (event->text().size() == 1) {
    c = event->text().front().unicode();
  }
  const bool button_has_focus = qobject_cast<TButton*>(focusWidget()) != nullptr;
  if (ClickAccelerator(AcceleratorFor(ChordOf(*event, c, button_has_focus)))) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  // Sent before the window is mapped, so the first map is already in place.
  QWidget::showEvent(event);
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  if (position_ != TPosition::poScreenCenter || !CanPlaceWindows()) return;
  CentreOnScreen(FrameBeforeMapping());
}

QMargins TForm::FrameBeforeMapping() const {
  const QWindow* window = windowHandle();
  if (window == nullptr) return {};
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // A window manager that cannot tell its frame in advance leaves the
    // client centred instead.
    return ForecastFrame(*window, kFrameAnswerLimit).value_or(QMargins());
  }
  const qreal ratio = window->devicePixelRatio();
  const QMargins m = window->frameMargins();
  return {qRound(m.left() * ratio), qRound(m.top() * ratio), qRound(m.right() * ratio),
          qRound(m.bottom() * ratio)};
}

void TForm::CentreOnScreen(const QMargins& frame) {
  const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (where == nullptr) return;
  // In device pixels, as the screen and the frame are; a screen's top-left
  // corner is the same point in device and logical pixels.
  const qreal ratio = where->devicePixelRatio();
  const QRect whole = where->geometry();
  const QSize screen_size = (QSizeF(whole.size()) * ratio).toSize();
  const QSize outer = (QSizeF(size()) * ratio).toSize().grownBy(frame);
  const int left = std::max(0, (screen_size.width() - outer.width()) / 2);
  const int top = std::max(0, (screen_size.height() - outer.height()) / 2);
  const QPoint client(static_cast<int>(std::floor((left + frame.left()) / ratio)),
                      static_cast<int>(std::floor((top + frame.top()) / ratio)));
  setGeometry(QRect(whole.topLeft() + client, size()));
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application() != nullptr) Application()->FormClosed(this);
}

}  // namespace veldamo::ui
