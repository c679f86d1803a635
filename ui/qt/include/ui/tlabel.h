// Contract (ui/backend.h), ui/tlabel.h: TLabel.
// A label: opaque, left-aligned text that sizes itself to its caption. Line
// feeds break lines, nothing else does; lines are one character height apart.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "ui/label_layout.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TLabel : public QWidget, public TComponent {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

  // The label's own font and colours; until set it takes its parent's font
  // and the button face.
  void SetFont(const QFont& font);
  void SetFont(const TFont& font);  // face, height, style and colour
  void SetColor(const QColor& background);
  void SetColor(TColor background) { SetColor(ToQColor(background)); }
  void SetFontColor(const QColor& text);
  QColor Color() const { return background_; }
  QColor FontColor() const { return text_; }

  // Distance between two lines' tops: the font's character height.
  int LinePitch() const;
  // Pixels from a line's top down to its baseline.
  int Baseline() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  LabelLayout Layout() const;
  void AutoSize();

  QString caption_;
  QColor background_;
  QColor text_ = Qt::black;
};

}  // namespace veldamo::ui
