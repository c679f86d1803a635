#include "ui/timage.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>
#include <utility>

#include "accessibility_bridge.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
  }
}

TShiftState ShiftOf(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys.testFlag(Qt::ShiftModifier)) shift |= ssShift;
  if (keys.testFlag(Qt::AltModifier)) shift |= ssAlt;
  if (keys.testFlag(Qt::ControlModifier)) shift |= ssCtrl;
  if (buttons.testFlag(Qt::LeftButton)) shift |= ssLeft;
  if (buttons.testFlag(Qt::RightButton)) shift |= ssRight;
  if (buttons.testFlag(Qt::MiddleButton)) shift |= ssMiddle;
  return shift;
}

// The pixels of `area` (inside the picture) as an image in the format of
// the window system's backing stores, so that drawing it is a plain copy.
// (Handing Qt the surface as RGBX8888 without a copy costs more: it then
// converts every repaint's pixels itself, on a pool of threads.)
QImage ImageOf(const picture::Surface& surface, const QRect& area) {
  QImage image(area.width(), area.height(), QImage::Format_RGB32);
  picture::CopyAsXrgb(surface, {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                      reinterpret_cast<std::uint32_t*>(image.bits()),
                      image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t)));
  return image;
}

QRect ToQRect(const PixelRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

// Where the focus mark of the part is drawn.
QRect FocusMark(std::int32_t cell) { return ToQRect(FocusMarkBox(cell)); }

std::optional<PlayKey> PlayKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return PlayKey::kLeft;
    case Qt::Key_Up: return PlayKey::kUp;
    case Qt::Key_Right: return PlayKey::kRight;
    case Qt::Key_Down: return PlayKey::kDown;
    case Qt::Key_Home: return PlayKey::kHome;
    case Qt::Key_End: return PlayKey::kEnd;
    case Qt::Key_Space: return PlayKey::kSpace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PlayKey::kEnter;
    default: return std::nullopt;
  }
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(picture::Surface surface) {
  HoldPicture(std::move(surface));
  update();
}

void TImage::RepaintNow(picture::DirtyRect area) {
  if (!area.Empty()) {
    repaint(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
  }
}

void TImage::SetCursorNumber(int number) {
  cursor_number_ = number;
  setCursor(ScreenCursor(number));
}

void TImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Never smoothed: at any device pixel ratio each pixel becomes a block.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect picture_rect = HasCanvas() ? QRect(0, 0, picture::kWidth, picture::kHeight) : QRect();
  const QRect area = event->rect() & rect() & picture_rect;
  if (!area.isEmpty()) p.drawImage(area.topLeft(), ImageOf(Canvas().surface(), area));
  // Whatever the picture does not cover stays in the button face.
  const QRegion rest = QRegion(event->rect()) - QRegion(area);
  for (const QRect& r : rest) p.fillRect(r, BtnFaceColor());
  // For a sighted helper beside a screen reader's user: the current part,
  // only while the view has the focus.
  if (KeyboardPlay() && hasFocus()) {
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawRect(FocusMark(CurrentPart()));
  }
}

void TImage::KeyboardPlayChanged(bool on) {
  const bool had_focus = hasFocus();
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  if (on) {
    // The view comes first in the chain from the window, where it was
    // created; the window's first focus stays on the first control after it.
    if (window()->focusWidget() == nullptr) {
      for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled()) {
          w->setFocus();
          break;
        }
      }
    }
    // Qt orders only controls that take the focus.
    if (tab_after_) QWidget::setTabOrder(tab_after_, this);
  }
  if (!on && had_focus) focusNextChild();
  update(FocusMark(CurrentPart()));
}

void TImage::CurrentPartMoved(std::int32_t before) {
  update(FocusMark(before));
  update(FocusMark(CurrentPart()));
  accessibility::PartFocused(this, CurrentPart());
}

void TImage::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  const std::optional<PlayKey> key = PlayKeyOf(event->key());
  if (held == Qt::NoModifier && key && PlayByKey(*key)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update(FocusMark(CurrentPart()));
  // Qt tells a screen reader of the view's own focus after this returns;
  // the part's focus follows it, so that the part is what is spoken.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (hasFocus()) accessibility::PartFocused(this, CurrentPart());
      },
      Qt::QueuedConnection);
}

void TImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(FocusMark(CurrentPart()));
}

void TImage::mousePressEvent(QMouseEvent* event) { Press(event); }

// Qt reports the second press of a double click as a double-click event;
// here it is a press like any other.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void TImage::Press(QMouseEvent* event) {
  const std::optional<TMouseButton> button = ButtonOf(event->button());
  if (!button) {
    event->ignore();
    return;
  }
  event->accept();
  const QPointF at = event->position();
  MouseDown(*button, ShiftOf(*event), static_cast<int>(std::floor(at.x())),
            static_cast<int>(std::floor(at.y())));
}

}  // namespace veldamo::ui
