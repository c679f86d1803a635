// Cursors in the page: CSS's shapes, and the program's own cursor as an
// image.
#include <array>
#include <memory>

#include "picture/images.h"
#include "ui/cursor_numbers.h"
#include "ui/cursors.h"
#include "ui/embedded.h"

namespace veldamo::ui {

TCursor StandardCursor(int number) {
  // CSS's nearest shapes, in the order of ui/cursor_numbers.h.
  static constexpr std::array<const char*, kPredefinedCursorCount> kShapes = {
      "default",   "crosshair", "text",     "move",       "nesw-resize", "ns-resize",
      "nwse-resize", "ew-resize", "n-resize", "wait",       "grabbing",    "no-drop",
      "row-resize", "col-resize", "copy",    "progress",   "not-allowed", "progress",
      "help"};
  if (number == kNoCursor) return {"none", nullptr};
  if (const auto index = PredefinedCursorIndex(number)) return {kShapes[*index], nullptr};
  return {};
}

std::optional<TCursor> LoadCursorResource(const CursorResource& resource) {
  auto decoded = picture::DecodeCursor(resource);
  if (!decoded) return std::nullopt;
  return TCursor{"default", std::make_shared<const picture::Image32>(*decoded.value)};
}

}  // namespace veldamo::ui
