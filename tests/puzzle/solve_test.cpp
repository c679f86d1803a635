/*
 * Checks that ShadeOfColor knows only the three board colours. It also checks that SolvePresses
 * returns presses which, applied with ClickHere, bring a board back to the proper pattern at both
 * levels. Boards are scrambled with a fixed-seed Random32 so each run repeats the same cases, and
 * NullPainter takes the paints.
 */
#include <gtest/gtest.h>

#include "puzzle/solve.h"
#include "puzzle/system.h"
#include "support/null_painter.h"

namespace veldamo {
namespace {

using support::NullPainter;

Shades ShadesOf(const GameState& state) {
  Shades shades{};
  for (std::int32_t i = 1; i <= kCellCount; ++i) {
    // Cell i of the 1-based CellState goes to slot i - 1 of the 0-based Shades array.
    shades[static_cast<std::size_t>(i - 1)] = state.CellState[i];
  }
  return shades;
}

TEST(ShadeOfColor, ReadsTheThreeShadesAndNothingElse) {
  EXPECT_EQ(ShadeOfColor(clBlack), kShadeBlack);
  EXPECT_EQ(ShadeOfColor(clWhite), kShadeWhite);
  EXPECT_EQ(ShadeOfColor(clSilver), kShadeSilver);
  for (TColor other : {clGray, clLime, clRed, kNoColor}) EXPECT_FALSE(ShadeOfColor(other));
}

TEST(SolvePresses, RestoresScrambledBoardsAtBothLevels) {
  Random32 rng(20261211);
  NullPainter painter;
  for (std::int32_t level : {kBeginner, kAdvanced}) {
    for (int round = 0; round < 20; ++round) {
      GameState state;
      PandaInit(state, painter);
      state.Level = level;
      // Between 8 and 27 random clicks, one more each round. Below(kCellCount) gives 0..10, so
      // adding 1 gives a cell.
      for (int k = 0; k < 8 + round; ++k) ClickHere(state, painter, rng.Below(kCellCount) + 1);
      const std::vector<std::int32_t> presses = SolvePresses(ShadesOf(state), level);
      ASSERT_FALSE(presses.empty()) << "level " << level << " round " << round;
      for (std::int32_t n : presses) ClickHere(state, painter, n);
      EXPECT_EQ(JudgeBoard(state), kJudgeRestored) << "level " << level << " round " << round;
    }
  }
}

TEST(SolvePresses, RestoredBoardGetsPressesThatKeepItAtBothLevels) {
  for (std::int32_t level : {kBeginner, kAdvanced}) {
    GameState state;
    NullPainter painter;
    PandaInit(state, painter);
    state.Level = level;
    const std::vector<std::int32_t> presses = SolvePresses(ShadesOf(state), level);
    // A board that is already restored still gets level + 2 presses, so the game is won by a press
    // and not by starting restored.
    ASSERT_EQ(presses.size(), static_cast<std::size_t>(level + 2)) << "level " << level;
    for (std::size_t i = 0; i < presses.size(); ++i) {
      ClickHere(state, painter, presses[i]);
      // Only the last press restores the board, so a game is won by it.
      EXPECT_EQ(JudgeBoard(state) == kJudgeRestored, i + 1 == presses.size())
          << "level " << level << " press " << i;
    }
  }
}

TEST(SolvePresses, UnreachableBoardGetsNone) {
  EXPECT_TRUE(SolvePresses(Shades{}, kBeginner).empty());  // all black
}

}  // namespace
}  // namespace veldamo
