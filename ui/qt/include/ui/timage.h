// Contract (ui/backend.h), ui/timage.h: TImage.
// The picture view: shows its canvas's surface at natural size from the
// top-left corner, clipped to the view, and reports every mouse press.
#pragma once

#include <QPointer>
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

  // Paints the given area of the view from the surface before returning.
  void RepaintNow(picture::DirtyRect area);

  // The cursor shown over the view, as a number of the screen's cursor table.
  void SetCursorNumber(int number);
  int CursorNumber() const { return cursor_number_; }

  // The control the view follows in the focus chain while keyboard play is on.
  void SetTabAfter(QWidget* control) { tab_after_ = control; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Press(QMouseEvent* event);
  void KeyboardPlayChanged(bool on) override;
  void CurrentPartMoved(std::int32_t before) override;

  int cursor_number_ = 0;
  QPointer<QWidget> tab_after_;
};

}  // namespace veldamo::ui
