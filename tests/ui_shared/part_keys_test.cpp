/*
 * Tests keyboard moves among the picture's parts. MovePart steps through cells 1 to kCellCount,
 * wrapping at both ends, and CommandFor maps play keys to a move or a press. PartBox and
 * FocusMarkBox place boxes around each cell's seed point from the cell table.
 */
#include "ui/part_keys.h"

#include <gtest/gtest.h>

#include "puzzle/board.h"

namespace veldamo::ui {
namespace {

// Next from 11 wraps to 1 and Previous from 1 wraps to 11. A start outside the cells lands on 1
// whatever the key, even kLast from -5.
TEST(MovePart, GoesRoundTheCellsInOrder) {
  struct Case {
    std::int32_t from;
    PartKey key;
    std::int32_t want;
  };
  const Case cases[] = {
      {1, PartKey::kNext, 2},      {10, PartKey::kNext, 11},    {11, PartKey::kNext, 1},
      {2, PartKey::kPrevious, 1},  {1, PartKey::kPrevious, 11}, {6, PartKey::kFirst, 1},
      {6, PartKey::kLast, 11},     {0, PartKey::kNext, 1},      {12, PartKey::kPrevious, 1},
      {-5, PartKey::kLast, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovePart(c.from, c.key), c.want) << c.from << " " << static_cast<int>(c.key);
  }
}

TEST(PartKeys, ArrowsHomeEndMoveSpaceEnterPress) {
  const struct {
    PlayKey key;
    PartCommand command;
  } cases[] = {
      {PlayKey::kLeft, PartCommand::kPrevious}, {PlayKey::kUp, PartCommand::kPrevious},
      {PlayKey::kRight, PartCommand::kNext},    {PlayKey::kDown, PartCommand::kNext},
      {PlayKey::kHome, PartCommand::kFirst},    {PlayKey::kEnd, PartCommand::kLast},
      {PlayKey::kSpace, PartCommand::kPress},   {PlayKey::kEnter, PartCommand::kPress},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandFor(c.key), c.command) << static_cast<int>(c.key);
}

// The boxes round a part's seed point: a screen reader's box, which a click
// must land inside the part, and the wider focus mark.
TEST(PartKeys, BoxesSitRoundTheSeedPoint) {
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    const CellInfo& seed = CellTableEntry(cell);
    // The part box runs from 3 before to 3 after the seed, 7 by 7 with the right and bottom edges
    // exclusive. The focus mark is 12 by 12, from 6 before to 6 after.
    EXPECT_EQ(PartBox(cell), (PixelRect{seed.x - 3, seed.y - 3, seed.x + 4, seed.y + 4})) << cell;
    EXPECT_EQ(FocusMarkBox(cell), (PixelRect{seed.x - 6, seed.y - 6, seed.x + 6, seed.y + 6})) << cell;
  }
  // Numbers outside 1..kCellCount give empty boxes for both.
  for (const std::int32_t none : {0, kCellCount + 1, -1}) {
    EXPECT_TRUE(PartBox(none).Empty()) << none;
    EXPECT_TRUE(FocusMarkBox(none).Empty()) << none;
  }
}

}  // namespace
}  // namespace veldamo::ui
