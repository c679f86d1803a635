// Contract (ui/backend.h), ui/timage.h: TImage.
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

  // Kept in Repaints, in order, empty areas too, with whether an update
  // bracket was open.
  struct Repaint {
    picture::DirtyRect area;
    bool in_update;
  };
  void RepaintNow(picture::DirtyRect area) { repaints_.push_back({area, updating_}); }
  const std::vector<Repaint>& Repaints() const { return repaints_; }
  void ClearRepaints() { repaints_.clear(); }

  void BeginUpdate() {
    updating_ = true;
    ++updates_;
  }
  void EndUpdate() { updating_ = false; }
  bool Updating() const { return updating_; }
  int Updates() const { return updates_; }  // brackets begun

  void SetCursorNumber(int number) { cursor_number_ = number; }
  int CursorNumber() const { return cursor_number_; }

  // A press of `button` at view point (x, y).
  void Press(TMouseButton button, int x, int y, TShiftState shift = 0) { MouseDown(button, shift, x, y); }

 private:
  std::vector<Repaint> repaints_;
  bool updating_ = false;
  int updates_ = 0;
  int cursor_number_ = 0;
};

}  // namespace veldamo::ui
