/*
 * A fixed-size top-level window that clicks its child buttons by accelerator key, centres itself
 * on its first non-spontaneous show, and ends the application when it is the main form and closes.
 * Centring runs in two stages. The first show centres the window without a frame, since none is
 * known yet. A timer then looks at the window-system frame every 15 ms, for up to 100 looks. Each
 * time the frame is plausible, has stayed the same for two looks and differs from the last one
 * used, the timer centres the window again. Hiding stops the timer, and no placing is done where
 * the platform is Wayland.
 */
#include "ui/tform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

#include "ui/tapplication.h"
#include "ui/tbutton.h"

namespace veldamo::ui {

namespace {

// A Wayland client cannot place its windows; the compositor does.
bool CanPlaceWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

constexpr int kFrameWatchInterval = 15;  // milliseconds
constexpr int kFrameWatchTicks = 100;    // so 1.5 seconds
constexpr int kMaxFrame = 200;           // wider margins are not a frame

}  // namespace

TForm::TForm() : QWidget(nullptr) {
  // A single fixed frame: title, system menu, minimise and close; no
  // maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // With auto-fill on, the palette's Window colour, set below to the button face, paints the whole
  // form.
  setAutoFillBackground(true);
  frame_watch_.setInterval(kFrameWatchInterval);
  connect(&frame_watch_, &QTimer::timeout, this, [this] { WatchFrame(); });
  QPalette face = palette();
  face.setColor(QPalette::Window, BtnFaceColor());
  setPalette(face);
}

// A fixed size also stops the player from resizing the window, which matches the frame without a
// maximise button.
void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

// findChildren searches recursively, so buttons nested in panels count too. The first button that
// matches and is enabled and visible is clicked.
bool TForm::DialogChar(QChar c) {
  const QChar wanted = c.toUpper();
  if (!wanted.isLetterOrNumber()) return false;
  for (TButton* button : findChildren<TButton*>()) {
    if (button->Accelerator() == wanted && button->isEnabled() && button->isVisible()) {
      button->click();
      return true;
    }
  }
  return false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Alt plus an accelerator letter, in either case. Qt's own mnemonic
  // shortcut catches Alt+letter without Shift before this is reached.
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  // Only Alt, or Alt with Shift, passes; any Ctrl or Meta leaves the key to Qt.
  if ((held & ~Qt::ShiftModifier) == Qt::AltModifier) {
    const int key = event->key();
    QChar c;
    // Key codes give the letter whatever Shift did to the typed text, so Alt+Shift+a still yields
    // 'A'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      c = QChar(u'A' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
      c = QChar(u'0' + (key - Qt::Key_0));
    } else if (event->text().size() == 1) {
      c = event->text().front();
    }
    if (!c.isNull() && DialogChar(c)) {
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore after minimising, so only the
  // program's first show places the form.
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  if (position_ != TPosition::poScreenCenter || !CanPlaceWindows()) return;
  CentreOnScreen(QMargins());
  frame_watch_.start();
}

void TForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  frame_watch_.stop();
}

void TForm::WatchFrame() {
  // The count is never reset, and showEvent starts the watch only once, so it ends for good after
  // about 1.5 seconds.
  if (++frame_watch_ticks_ >= kFrameWatchTicks) frame_watch_.stop();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                         frame.bottom() >= 0 && frame.left() <= kMaxFrame &&
                         frame.top() <= kMaxFrame && frame.right() <= kMaxFrame &&
                         frame.bottom() <= kMaxFrame;
  // Act on a frame only once it has held for two looks in a row.
  const bool held = frame == frame_seen_;
  frame_seen_ = frame;
  // Example: margins (1,31,1,1) are seen on two looks in a row, so the form is centred with them;
  // later looks find them equal to frame_used_ and do nothing.
  if (plausible && held && frame != frame_used_) CentreOnScreen(frame);
}

void TForm::CentreOnScreen(const QMargins& frame) {
  frame_used_ = frame;
  // Falls back to the primary screen while the widget has no screen of its own.
  const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (where == nullptr) return;
  const QRect whole = where->geometry();
  const QSize outer = size().grownBy(frame);
  // Example: a 1920-wide screen and a 400-wide form with 1-pixel side frames gives (1920-402)/2 =
  // 759. A form wider than the screen is clamped to the screen's edge.
  const int left = std::max(0, (whole.width() - outer.width()) / 2);
  const int top = std::max(0, (whole.height() - outer.height()) / 2);
  // setGeometry places the client area, so the frame's left and top are added to put the outer
  // frame at the centred spot.
  setGeometry(QRect(QPoint(whole.left() + left + frame.left(), whole.top() + top + frame.top()),
                    size()));
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing any other form just accepts the event and leaves the application running.
  if (Application() != nullptr && Application()->MainForm() == this) Application()->Terminate();
}

}  // namespace veldamo::ui
