// Keyboard play on the picture, when a screen reader lets it take the focus:
// the parts in cell order (左耳, 右耳, 頭, 左目, 右目, 胴, 左腕, 右腕, 左足, 右足,
// しっぽ), round at either end; the arrow keys, Home and End move, Space and
// Enter press. Also where a part is on the view: its box for a screen
// reader, and the focus mark drawn round the current one.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/geometry.h"

namespace veldamo::ui {

enum class PartKey {
  kPrevious,  // Left or Up
  kNext,      // Right or Down
  kFirst,     // Home
  kLast,      // End
};

// The part a key moves to from `cell` (1..11); a cell out of range counts
// as none, so any key then goes to the first part.
std::int32_t MovePart(std::int32_t cell, PartKey key);

// The keys keyboard play reads, as every toolkit has them.
enum class PlayKey { kLeft, kUp, kRight, kDown, kHome, kEnd, kSpace, kEnter };

// What keyboard play does: move among the parts, or press the current one.
enum class PartCommand { kPrevious, kNext, kFirst, kLast, kPress };
PartCommand CommandFor(PlayKey key);

// A part's box on the view, in view pixels: a few pixels each side of its
// seed point, inside the part, so that a click there lands on it. Empty for
// a cell that is not one.
PixelRect PartBox(std::int32_t cell);

// The focus mark round the current part, in view pixels (a wider box than
// PartBox, so that it is seen round the part's point).
PixelRect FocusMarkBox(std::int32_t cell);

}  // namespace veldamo::ui
