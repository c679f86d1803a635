/*
 * Adapts a Canvas to the board's Painter: fills go straight to the canvas, a refresh takes the
 * canvas's changed rectangle and passes it to the refresh callback, and the update brackets call
 * the update callback with true, then false.
 */
#include "picture/canvas_painter.h"

#include <utility>

#include "picture/hit.h"

namespace veldamo::picture {

CanvasPainter::CanvasPainter(Canvas& canvas, RefreshFn refresh, UpdateFn update)
    : canvas_(canvas), refresh_(std::move(refresh)), update_(std::move(update)) {}

void CanvasPainter::Fill(std::int32_t x, std::int32_t y, TColor colour) {
  picture::Fill(canvas_, x, y, colour);
}

void CanvasPainter::Refresh() {
  // Everything changed since the last refresh goes out in one rectangle.
  const DirtyRect changed = canvas_.TakeChanged();
  if (refresh_) refresh_(changed);
}

void CanvasPainter::BeginUpdate() {
  if (update_) update_(true);
}

void CanvasPainter::EndUpdate() {
  if (update_) update_(false);
}

}  // namespace veldamo::picture
