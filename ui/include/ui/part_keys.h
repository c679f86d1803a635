// Moving among the picture's parts from the keyboard, when a screen reader
// lets the picture take the focus: the parts in cell order (左耳, 右耳, 頭,
// 左目, 右目, 胴, 左腕, 右腕, 左足, 右足, しっぽ), round at either end.
#pragma once

#include <cstdint>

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

}  // namespace veldamo::ui
