/*
 * Draws a panel as a bevel whose edges are lit or shaded by the shared bevel rules, with its face
 * in the button colour and an optional caption centred on one line. Setting the caption only
 * schedules a repaint.
 */
#include "ui/tpanel.h"

#include <QPainter>

namespace veldamo::ui {

namespace {
QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  // Bevels one pixel wide over the whole widget; the inner rectangle is what remains for the face
  // and the caption.
  const PanelBevels bevels = Bevels({0, 0, width(), height()}, 1);
  for (const BevelEdge& edge : EdgesToDraw(bevels)) {
    p.fillRect(ToQRect(edge.rect),
               edge.shade == EdgeShade::kLight ? BtnHighlightColor() : BtnShadowColor());
  }
  const QRect inside = ToQRect(bevels.inner.inside);
  p.fillRect(inside, BtnFaceColor());
  // The caption goes under the children, which Qt paints afterwards.
  if (!caption_.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs, caption_);
  }
}

}  // namespace veldamo::ui
