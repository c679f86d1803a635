#include "ui/part_keys.h"

#include "puzzle/board.h"

namespace veldamo::ui {

std::int32_t MovePart(std::int32_t cell, PartKey key) {
  if (cell < 1 || cell > kCellCount) return 1;
  switch (key) {
    case PartKey::kPrevious: return cell == 1 ? kCellCount : cell - 1;
    case PartKey::kNext: return cell == kCellCount ? 1 : cell + 1;
    case PartKey::kFirst: return 1;
    case PartKey::kLast: return kCellCount;
  }
  return cell;
}

}  // namespace veldamo::ui
