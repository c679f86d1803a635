// The picture view: shows its canvas's surface at natural size from the
// top-left corner, clipped to the view, and reports every mouse press.
#pragma once

#include <QWidget>

#include "picture/canvas.h"
#include "ui/picture_holder.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TImage : public QWidget, public TComponent, public PictureHolder {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);

  // Replaces the picture and shows it.
  void SetPicture(picture::Surface surface);

  // Paints the given area of the view from the surface before returning,
  // then tells a screen reader which parts changed shade.
  void RepaintNow(picture::DirtyRect area);

  // The cursor shown over the view, as a number of the screen's cursor table.
  void SetCursorNumber(int number);
  int CursorNumber() const { return cursor_number_; }

  // Fired for each press of the left, right or middle button, including each
  // press of a double click. X, Y are view coordinates.
  TMouseEvent OnMouseDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event);

  int cursor_number_ = 0;
};

}  // namespace veldamo::ui
