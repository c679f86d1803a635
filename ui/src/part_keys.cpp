/*
 * Maps keys to movement among the puzzle's parts and gives the pixel boxes around each part's seed
 * point. Movement wraps around at both ends. Any cell number out of range makes the movement start
 * at part 1 and makes the boxes empty.
 */
#include "ui/part_keys.h"

#include "puzzle/board.h"

namespace veldamo::ui {

namespace {

constexpr int kPartBoxHalf = 3;
constexpr int kFocusMarkHalf = 6;

PixelRect AroundSeed(std::int32_t cell, int left_up, int right_down) {
  // Out-of-range cells give an empty rectangle instead of reading past the cell table.
  if (cell < 1 || cell > kCellCount) return {};
  const CellInfo& info = CellTableEntry(cell);
  return {info.x - left_up, info.y - left_up, info.x + right_down, info.y + right_down};
}

}  // namespace

std::int32_t MovePart(std::int32_t cell, PartKey key) {
  // An invalid current part, such as one not chosen yet, moves to part 1 whatever the key.
  if (cell < 1 || cell > kCellCount) return 1;
  switch (key) {
    // Previous from part 1 wraps to the last part, and next from the last part wraps to part 1.
    case PartKey::kPrevious: return cell == 1 ? kCellCount : cell - 1;
    case PartKey::kNext: return cell == kCellCount ? 1 : cell + 1;
    case PartKey::kFirst: return 1;
    case PartKey::kLast: return kCellCount;
  }
  return cell;
}

PartCommand CommandFor(PlayKey key) {
  switch (key) {
    case PlayKey::kLeft:
    case PlayKey::kUp: return PartCommand::kPrevious;
    case PlayKey::kRight:
    case PlayKey::kDown: return PartCommand::kNext;
    case PlayKey::kHome: return PartCommand::kFirst;
    case PlayKey::kEnd: return PartCommand::kLast;
    case PlayKey::kSpace:
    case PlayKey::kEnter: break;
  }
  // Space, Enter and any key not listed press the current part.
  return PartCommand::kPress;
}

// The seed point's pixel and the half on each side.
PixelRect PartBox(std::int32_t cell) { return AroundSeed(cell, kPartBoxHalf, kPartBoxHalf + 1); }

// Unlike PartBox, this box reaches the same distance on every side of the seed.
PixelRect FocusMarkBox(std::int32_t cell) { return AroundSeed(cell, kFocusMarkHalf, kFocusMarkHalf); }

}  // namespace veldamo::ui
