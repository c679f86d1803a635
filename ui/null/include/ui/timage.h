// The picture view with no window: its surface, the areas handed over for
// repainting, its cursor number, and presses given to it.
#pragma once

#include <vector>

#include "picture/canvas.h"
#include "ui/picture_holder.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TImage : public TControl, public PictureHolder {
 public:
  explicit TImage(TControl* parent) : TControl(parent) {}

  void SetPicture(picture::Surface surface) { HoldPicture(std::move(surface)); }

  // Kept in Repaints, in order, empty areas too.
  void RepaintNow(picture::DirtyRect area) { repaints_.push_back(area); }
  const std::vector<picture::DirtyRect>& Repaints() const { return repaints_; }
  void ClearRepaints() { repaints_.clear(); }

  void SetCursorNumber(int number) { cursor_number_ = number; }
  int CursorNumber() const { return cursor_number_; }

  TMouseEvent OnMouseDown;
  // A press of `button` at view point (x, y).
  void Press(TMouseButton button, int x, int y, TShiftState shift = 0) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  }

 private:
  std::vector<picture::DirtyRect> repaints_;
  int cursor_number_ = 0;
};

}  // namespace veldamo::ui
