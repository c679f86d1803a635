#include "ui/tlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "accessibility_bridge.h"
#include "ui/fonts.h"

namespace veldamo::ui {

TLabel::TLabel(QWidget* parent) : QWidget(parent), background_(BtnFaceColor()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  AutoSize();
}

void TLabel::SetCaption(const QString& caption) {
  const QString before = std::exchange(caption_, caption);
  AutoSize();
  update();
  accessibility::CaptionChanged(this, before, caption_);
}

void TLabel::SetFont(const QFont& font) {
  setFont(font);  // changeEvent resizes
}

void TLabel::SetFont(const TFont& font) {
  SetFont(LayoutFont(QString::fromStdString(font.face), font.height, font.italic));
  SetFontColor(ToQColor(font.color));
}

void TLabel::SetColor(const QColor& background) {
  background_ = background;
  update();
}

void TLabel::SetFontColor(const QColor& text) {
  text_ = text;
  update();
}

int TLabel::LinePitch() const {
  const int pixels = font().pixelSize();
  return pixels > 0 ? pixels : QFontMetrics(font()).height();
}

LabelLayout TLabel::Layout() const {
  const QFontMetrics metrics(font());
  return LayOutLabel(caption_.toStdString(), LinePitch(), metrics.averageCharWidth(),
                     [&metrics](std::string_view text) {
                       return metrics.horizontalAdvance(
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
                     });
}

void TLabel::AutoSize() {
  const LabelLayout layout = Layout();
  resize(layout.width, layout.height);
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    AutoSize();
    update();
  }
  QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  p.setFont(font());
  p.setPen(text_);
  const int baseline = Baseline();
  for (const TextRun& run : Layout().runs) {
    p.drawText(QPoint(run.x, run.top + baseline), QString::fromStdString(run.text));
  }
}

int TLabel::Baseline() const {
  // Each line's baseline sits one ascent below the line's top; the glyphs'
  // em box then fills the pitch. A face whose ascent alone is taller than
  // the pitch (Noto Sans Mono CJK, for Hangul and Simplified Chinese) puts
  // the baseline where the gothic faces' em box has it, 0.88 em below the
  // top, so that its glyphs' feet stay inside the line.
  constexpr double kEmBoxAscent = 0.88;
  double ascent = QFontMetricsF(font()).ascent();
  if (ascent > LinePitch() && font().pixelSize() > 0) ascent = kEmBoxAscent * font().pixelSize();
  return std::min(LinePitch(), static_cast<int>(std::lround(ascent)));
}

}  // namespace veldamo::ui
