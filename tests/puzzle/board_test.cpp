/*
 * Checks the puzzle board logic. PandaInit fills the cell table and paints the proper pattern,
 * ClickHere moves a cell and the cells in its neighbour row one shade on and then refreshes once,
 * and JudgeBoard sorts a board into restored, all black, all white or mixed. FreshBoard gives each
 * test a started board at a chosen level. RecordingPainter logs each fill as "F", the cell and a
 * shade letter, and each refresh as "R", so tests can check paint order. Reachable explores every
 * board the real clicks can produce, using the numeric code from Encode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "fakes.h"
#include "puzzle/board.h"
#include "support/null_painter.h"

namespace veldamo {
namespace {

using testing::EventLog;
using testing::RecordingPainter;
using testing::Shades;

// One-letter shade names so the expected vectors below read as board patterns, cell 1 first.
constexpr std::int32_t b = kShadeBlack;
constexpr std::int32_t w = kShadeWhite;
constexpr std::int32_t s = kShadeSilver;
// The shades PandaInit leaves on the board; element i - 1 belongs to cell i.
const std::vector<std::int32_t> kProper = {b, b, w, b, b, w, b, b, b, b, w};

using support::NullPainter;

// The NullPainter drops PandaInit's fills, so only the state is kept.
GameState FreshBoard(std::int32_t level) {
  GameState state;
  NullPainter painter;
  PandaInit(state, painter);
  // Set after PandaInit; the test at the end of the Board group shows that PandaInit keeps
  // whatever level the state already has.
  state.Level = level;
  return state;
}

TEST(CellTable, PandaInitLoadsTheTableAndPaintsTheProperPattern) {
  GameState state;
  EventLog log;
  RecordingPainter painter(log);
  PandaInit(state, painter);

  // Expected start table per cell; element i - 1 is cell i.
  const std::int32_t x[] = {50, 140, 100, 85, 120, 100, 45, 170, 60, 110, 163};
  const std::int32_t y[] = {30, 30, 50, 65, 80, 170, 125, 100, 250, 260, 213};
  const TColor hit[] = {clBlack, clMaroon, clGreen, clOlive,  clNavy,   clPurple,
                        clTeal,  clRed,    clLime,  clBlue,   clFuchsia};
  for (std::int32_t i = 1; i <= kCellCount; ++i) {
    EXPECT_EQ(state.CellX[i], x[i - 1]) << "cell " << i;
    EXPECT_EQ(state.CellY[i], y[i - 1]) << "cell " << i;
    EXPECT_EQ(state.CellColor[i], hit[i - 1]) << "cell " << i;
  }
  // Painting only fills cells and logs no "R", so start-up never triggers a refresh.
  EXPECT_EQ(Shades(state), kProper);
  // Painted in cell order, never silver, and no refresh.
  EXPECT_EQ(log, (EventLog{"F1b", "F2b", "F3w", "F4b", "F5b", "F6w", "F7b", "F8b", "F9b",
                           "F10b", "F11w"}));
  EXPECT_EQ(JudgeBoard(state), kJudgeRestored);
}

TEST(CellTable, HitColoursAreDistinct) {
  std::set<TColor> colours;
  for (std::int32_t i = 1; i <= kCellCount; ++i) colours.insert(CellTableEntry(i).hit_color);
  // Eleven distinct colours mean each hit-map colour names exactly one cell.
  EXPECT_EQ(colours.size(), 11U);
}

// A row lists the cells that one click changes. The clicked cell comes first, as the fill order in
// the scenarios below shows.
TEST(NeighbourTable, RowsStartWithTheCellNameNoCellTwiceAndAreSymmetric) {
  for (std::int32_t a = 1; a <= kCellCount; ++a) {
    const auto row = NeighbourRow(a);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front(), a);
    std::set<std::int32_t> unique(row.begin(), row.end());
    EXPECT_EQ(unique.size(), row.size()) << "row " << a;
    for (std::int32_t n : row) {
      const auto back = NeighbourRow(n);
      EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << " and " << n;
    }
  }
  // Cells outside 1..kCellCount have no row, which is why invalid clicks change nothing.
  for (std::int32_t n : {-1, 0, 12}) EXPECT_TRUE(NeighbourRow(n).empty()) << n;
}

// One scenario: a fresh board at level, clicks applied in order, then the expected shades, judge
// and, optionally, the full paint log.
struct ClickCase {
  const char* name;
  std::int32_t level;
  std::vector<std::int32_t> clicks;
  std::vector<std::int32_t> shades;
  std::int32_t judge;
  EventLog events;  // checked when not empty
};

// Lets gtest name a failing parameter by its case name.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickScenario : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickScenario, ShadesJudgeAndPaintOrder) {
  const ClickCase& c = GetParam();
  GameState state = FreshBoard(c.level);
  EventLog log;
  RecordingPainter painter(log);
  for (std::int32_t n : c.clicks) ClickHere(state, painter, n);

  EXPECT_EQ(Shades(state), c.shades);
  EXPECT_EQ(JudgeBoard(state), c.judge);
  if (!c.events.empty()) {
    EXPECT_EQ(log, c.events);
  }
  // Exactly one refresh per click, each after that click's fills.
  EXPECT_EQ(std::count(log.begin(), log.end(), "R"),
            static_cast<std::ptrdiff_t>(c.clicks.size()));
  // The guard keeps back() off an empty log. A click list with no entries logs nothing.
  if (!log.empty()) {
    EXPECT_EQ(log.back(), "R");
  }
}

// Beginner toggles black and white. Advanced cycles black to white to silver and back to black.
// For example, at advanced, clicking 8 once turns 8 from black to white and its neighbour 6 from
// white to silver, and nothing else changes. The lambda makes each case name the test name.
INSTANTIATE_TEST_SUITE_P(
    Board, ClickScenario,
    ::testing::Values(
        ClickCase{"BeginnerHead", kBeginner, {3},
                  {w, w, b, w, w, b, w, b, b, b, w}, kJudgeMixed,
                  {"F3b", "F1w", "F2w", "F4w", "F5w", "F6b", "F7w", "R"}},
        ClickCase{"AdvancedRightArm", kAdvanced, {8},
                  {b, b, w, b, b, s, b, w, b, b, w}, kJudgeMixed,
                  {"F8w", "F6s", "R"}},
        ClickCase{"AdvancedBodyTwice", kAdvanced, {6, 6},
                  {b, b, b, b, b, b, s, s, s, s, b}, kJudgeMixed,
                  {"F6s", "F3s", "F7w", "F8w", "F9w", "F10w", "F11s", "R",
                   "F6b", "F3b", "F7s", "F8s", "F9s", "F10s", "F11b", "R"}},
        ClickCase{"AdvancedAllBlack", kAdvanced, {3, 1, 1, 2, 2, 4, 4, 5, 5, 7, 7, 11, 11},
                  {b, b, b, b, b, b, b, b, b, b, b}, kJudgeAllBlack, {}},
        ClickCase{"AdvancedAllWhite", kAdvanced, {6, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 11, 11},
                  {w, w, w, w, w, w, w, w, w, w, w}, kJudgeAllWhite, {}},
        ClickCase{"BeginnerLowerSetIsIdentity", kBeginner, {6, 7, 8, 9, 10, 11}, kProper,
                  kJudgeRestored, {}},
        ClickCase{"BeginnerUpperSetIsIdentity", kBeginner, {1, 2, 3, 4, 5, 7}, kProper,
                  kJudgeRestored, {}},
        ClickCase{"InvalidCellsOnlyRefresh", kAdvanced, {0, 12, -1, 2147483647}, kProper,
                  kJudgeRestored, {"R", "R", "R", "R"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Each click moves every cell in its row one step round a cycle of level + 2 shades. After k
// clicks on cell n, that cell is k steps on, so it returns only when k reaches the cycle length: 2
// at beginner, 3 at advanced.
TEST(Board, LevelPlusTwoRepeatsOfAnyClickRestoreTheBoardAndFewerDoNot) {
  for (std::int32_t level : {kBeginner, kAdvanced}) {
    for (std::int32_t n = 1; n <= kCellCount; ++n) {
      GameState state = FreshBoard(level);
      NullPainter painter;
      for (std::int32_t k = 1; k <= level + 2; ++k) {
        ClickHere(state, painter, n);
        EXPECT_EQ(Shades(state) == kProper, k == level + 2)
            << "level " << level << " cell " << n << " after " << k;
      }
    }
  }
}

// A click only adds one step to the cells in its row, so the final board depends on how often each
// cell is clicked, not on the order.
TEST(Board, ClicksCommute) {
  const std::vector<std::int32_t> clicks = {3, 6, 6, 1, 8, 11, 7, 2, 9, 3, 10, 4, 5, 7};
  for (std::int32_t level : {kBeginner, kAdvanced}) {
    std::vector<std::int32_t> order = clicks;
    GameState first = FreshBoard(level);
    NullPainter painter;
    for (std::int32_t n : order) ClickHere(first, painter, n);
    for (int round = 0; round < 20; ++round) {
      // Each round permutes the order and rotates it by 0 to 4 places, giving other orders with
      // the same click counts.
      std::next_permutation(order.begin(), order.end());
      std::rotate(order.begin(), order.begin() + round % 5, order.end());
      GameState other = FreshBoard(level);
      for (std::int32_t n : order) ClickHere(other, painter, n);
      EXPECT_EQ(Shades(other), Shades(first)) << "level " << level << " round " << round;
    }
  }
}

// Two clicks on 6 at advanced leave silver cells behind, so the repaint must overwrite silver too.
TEST(Board, PandaInitAfterSilverRestoresAndKeepsTheLevel) {
  GameState state = FreshBoard(kAdvanced);
  EventLog log;
  RecordingPainter painter(log);
  ClickHere(state, painter, 6);
  ClickHere(state, painter, 6);  // cells 7..10 silver
  log.clear();
  PandaInit(state, painter);
  EXPECT_EQ(Shades(state), kProper);
  EXPECT_EQ(state.Level, kAdvanced);
  EXPECT_EQ(JudgeBoard(state), kJudgeRestored);
  EXPECT_EQ(std::count(log.begin(), log.end(), "R"), 0);
  // Black to white to silver takes two clicks only while three shades are in use, so this shows
  // the level survived PandaInit.
  ClickHere(state, painter, 8);
  ClickHere(state, painter, 8);
  EXPECT_EQ(state.CellState[8], kShadeSilver);  // still three shades
}

// Silver counts as neither black nor white, so a board that is all silver is still mixed.
TEST(Board, JudgeChecksExactShades) {
  GameState state = FreshBoard(kAdvanced);
  state.CellState[3] = kShadeSilver;
  EXPECT_EQ(JudgeBoard(state), kJudgeMixed);
  for (std::int32_t i = 1; i <= kCellCount; ++i) state.CellState[i] = kShadeSilver;
  EXPECT_EQ(JudgeBoard(state), kJudgeMixed);
}

// Changing only the first or the last cell must turn each verdict into mixed, so the judge must
// read every cell.
TEST(Board, JudgeLooksAtEveryCellUpToTheLast) {
  const std::vector<std::int32_t> all_black(kCellCount, b);
  const std::vector<std::int32_t> all_white(kCellCount, w);
  const struct {
    const std::vector<std::int32_t>& pattern;
    std::int32_t judge;
  } patterns[] = {{kProper, kJudgeRestored}, {all_black, kJudgeAllBlack},
                  {all_white, kJudgeAllWhite}};
  for (const auto& p : patterns) {
    for (std::int32_t cell : {1, kCellCount}) {
      for (std::int32_t other : {b, w, s}) {
        // Skip the case where the shade would not change that cell.
        if (other == p.pattern[static_cast<std::size_t>(cell - 1)]) continue;
        GameState state = FreshBoard(kAdvanced);
        for (std::int32_t i = 1; i <= kCellCount; ++i) {
          state.CellState[i] = p.pattern[static_cast<std::size_t>(i - 1)];
        }
        EXPECT_EQ(JudgeBoard(state), p.judge);
        state.CellState[cell] = other;
        EXPECT_EQ(JudgeBoard(state), kJudgeMixed)
            << "judge " << p.judge << ", cell " << cell << " shade " << other;
      }
    }
  }
}

// Encodes the shades as a number in base Level + 2.
std::uint32_t Encode(const GameState& state) {
  // Each cell's shade is one digit in base level + 2. Cell 11 is read first, so cell 1 ends up as
  // the lowest digit. At beginner, a board with only cell 1 white encodes as 1.
  const auto base = static_cast<std::uint32_t>(state.Level + 2);
  std::uint32_t code = 0;
  for (std::int32_t i = kCellCount; i >= 1; --i) {
    code = code * base + static_cast<std::uint32_t>(state.CellState[i]);
  }
  return code;
}

// Every board reachable from the proper pattern, by breadth-first search
// through the real ClickHere.
std::vector<bool> Reachable(std::int32_t level, std::uint32_t board_count) {
  // board_count must be (level + 2) to the power kCellCount, or a code could index past seen.
  std::vector<bool> seen(board_count, false);
  std::vector<GameState> frontier{FreshBoard(level)};
  // A board is marked as soon as it is found, so each board is queued once and the loop ends.
  seen[Encode(frontier[0])] = true;
  NullPainter painter;
  while (!frontier.empty()) {
    // Each board taken out is expanded by all eleven clicks, each applied to its own copy.
    GameState state = frontier.back();
    frontier.pop_back();
    for (std::int32_t n = 1; n <= kCellCount; ++n) {
      GameState next = state;
      ClickHere(next, painter, n);
      const std::uint32_t code = Encode(next);
      if (!seen[code]) {
        seen[code] = true;
        frontier.push_back(next);
      }
    }
  }
  return seen;
}

// 512 = 2^9 of the 2^11 beginner boards can be reached. Codes 0 and 2047 are the boards where
// every cell is black or every cell is white.
TEST(Reachability, BeginnerReachesExactly512BoardsAndNeitherAllBlackNorAllWhite) {
  const std::vector<bool> seen = Reachable(kBeginner, 2048);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 512);
  EXPECT_FALSE(seen[0]);     // all black
  EXPECT_FALSE(seen[2047]);  // all white
}

// 177147 = 3^11: at advanced, every board, all black and all white included, can be reached from
// the proper pattern.
TEST(Reachability, AdvancedReachesEveryBoard) {
  const std::vector<bool> seen = Reachable(kAdvanced, 177147);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 177147);
}

}  // namespace
}  // namespace veldamo
