// Rectangles in pixels, for the shared drawing arithmetic, and centring.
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

// Where a length `inner` starts when centred in `outer` (a window's outer
// size on its screen): never before the start, so that a window larger than
// the screen keeps its title bar on it.
constexpr int CentredStart(int outer, int inner) { return outer > inner ? (outer - inner) / 2 : 0; }

}  // namespace veldamo::ui
