// The picture view: shows its canvas's surface at natural size from the
// top-left corner, clipped to the view, and reports every mouse press.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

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

  // Fired for each press of the left, right or middle button, including each
  // press of a double click. X, Y are view coordinates.
  TMouseEvent OnMouseDown;

  // A left press on the part's seed point (cell 1..11), as a screen reader's
  // action or the keyboard makes it.
  void PressPart(std::int32_t cell);

  // Keyboard play, while a screen reader runs: the view takes the focus by
  // Tab; the arrow keys, Home and End move among the parts, Space or Enter
  // presses the current one. Off, the view takes no focus and draws no mark.
  void SetKeyboardPlay(bool on);
  // The control the view follows in the focus chain while keyboard play is on.
  void SetTabAfter(QWidget* control) { tab_after_ = control; }
  bool KeyboardPlay() const { return keyboard_play_; }
  std::int32_t CurrentPart() const { return current_part_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Press(QMouseEvent* event);
  void MoveTo(std::int32_t cell);
  // Where the focus mark of the current part is drawn.
  QRect FocusMark() const;

  int cursor_number_ = 0;
  bool keyboard_play_ = false;
  QPointer<QWidget> tab_after_;
  std::int32_t current_part_ = 1;
};

}  // namespace veldamo::ui
