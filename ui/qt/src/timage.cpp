#include "ui/timage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>
#include <utility>

#include "ui/accessibility.h"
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
  accessibility::PictureRepainted(this);
}

void TImage::SetCursorNumber(int number) {
  cursor_number_ = number;
  setCursor(Screen() != nullptr ? Screen()->Cursor(number) : QCursor(Qt::ArrowCursor));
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
  if (!OnMouseDown) return;
  const QPointF at = event->position();
  OnMouseDown(this, *button, ShiftOf(*event), static_cast<int>(std::floor(at.x())),
              static_cast<int>(std::floor(at.y())));
}

}  // namespace veldamo::ui
