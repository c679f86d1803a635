// Rectangles in pixels, for the shared drawing arithmetic.
#pragma once

namespace veldamo::ui {

// Left and top inside, right and bottom just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace veldamo::ui
