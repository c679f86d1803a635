// Contract (ui/backend.h), ui/timage.h: TImage.
// The picture view: a 200 x 300 canvas showing the visible half of the
// surface pixel for pixel, with the cursor of its number, taking presses of
// any pointer; for screen readers a group of the eleven parts as buttons.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "picture/canvas.h"
#include "ui/picture_holder.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TImage : public TControl, public PictureHolder {
 public:
  explicit TImage(TControl* parent);

  void SetPicture(picture::Surface surface);
  // Puts the area on the canvas, which the page shows by its next frame;
  // inside an update bracket the areas wait for EndUpdate and go as one.
  void RepaintNow(picture::DirtyRect area);
  void BeginUpdate() { updating_ = true; }
  void EndUpdate();

  void SetCursorNumber(int number);

  // Names the parts' buttons with their shades as shown: these parts, or
  // every one.
  void NameParts(std::span<const std::int32_t> cells);
  void NameAllParts();

 private:
  void Put(const picture::DirtyRect& area);

  std::vector<std::uint32_t> rgba_;  // the view's pixels as the canvas takes them
  picture::DirtyRect pending_{};
  bool updating_ = false;
};

}  // namespace veldamo::ui
