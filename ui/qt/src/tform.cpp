#include "ui/tform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <vector>

#include "ui/tapplication.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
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

// A key press as the shared accelerator rule reads it, typing `character`.
KeyChord ChordOf(const QKeyEvent& event, char32_t character, bool button_has_focus) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return KeyChord{character, held.testFlag(Qt::AltModifier), held.testFlag(Qt::ControlModifier),
                  held.testFlag(Qt::MetaModifier), button_has_focus};
}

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

bool TForm::Key(const KeyChord& chord) {
  const QList<TButton*> found = findChildren<TButton*>();
  const std::vector<AcceleratedButton*> buttons(found.begin(), found.end());
  return ClickAccelerator(chord, buttons);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Qt's own mnemonic shortcut catches Alt+letter without Shift before this
  // is reached. Qt's codes of the letter and digit keys are their ASCII
  // codes; with Alt held the text may be empty.
  const int key = event->key();
  const bool letter_key = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
  const char32_t typed = event->text().size() == 1 ? event->text().front().unicode() : 0;
  const char32_t c = AcceleratorCharacter(typed, letter_key ? static_cast<char32_t>(key) : 0);
  const bool button_has_focus = qobject_cast<TButton*>(focusWidget()) != nullptr;
  if (Key(ChordOf(*event, c, button_has_focus))) {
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
  const int left = CentredStart(screen_size.width(), outer.width());
  const int top = CentredStart(screen_size.height(), outer.height());
  const QPoint client(static_cast<int>(std::floor((left + frame.left()) / ratio)),
                      static_cast<int>(std::floor((top + frame.top()) / ratio)));
  setGeometry(QRect(whole.topLeft() + client, size()));
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application() != nullptr) Application()->FormClosed(this);
}

}  // namespace veldamo::ui
