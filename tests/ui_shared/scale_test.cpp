/*
 * Tests three small layout numbers: the whole scale factor taken from a fractional one, the index
 * of a predefined cursor number, and the start of a window centred on a screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/cursor_numbers.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace veldamo::ui {
namespace {

// A fraction of .75 or more rounds up, so 1.74 gives 1 and 1.75 gives 2, as does 168/96. Anything
// below 1, and NaN or infinity, gives 1.
TEST(Scale, WholeFactorsRoundDownBelowThreeQuarters) {
  const struct {
    double factor;
    int whole;
  } cases[] = {
      {1.0, 1},  {1.25, 1}, {1.5, 1},   {1.74, 1}, {1.75, 2}, {2.0, 2},
      {2.74, 2}, {2.75, 3}, {0.5, 1},   {0.0, 1},  {-2.0, 1}, {168 / 96.0, 2},
      {std::numeric_limits<double>::quiet_NaN(), 1}, {std::numeric_limits<double>::infinity(), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeScaleFactor(c.factor), c.whole) << c.factor;
}

// Cursor -2 maps to index 0 and -20 to the last index. Numbers outside that range, including
// kNoCursor, give no index.
TEST(CursorNumbers, PredefinedShapesAreMinusTwoToMinusTwenty) {
  EXPECT_EQ(PredefinedCursorIndex(-2), 0U);
  EXPECT_EQ(PredefinedCursorIndex(-20), kPredefinedCursorCount - 1);
  for (int number : {-21, kNoCursor, 0, 1, 5}) EXPECT_FALSE(PredefinedCursorIndex(number)) << number;
}

// A window centred on its screen, never off its top or left edge.
TEST(Centring, WindowStartsHalfTheSpareRoomIn) {
  // (1024 - 468) / 2 = 278, and 469 leaves 555, which halves down to 277. A window as large as or
  // larger than the screen, or a zero screen, starts at 0.
  const struct {
    int screen;
    int window;
    int start;
  } cases[] = {{1024, 468, 278}, {1024, 469, 277}, {768, 768, 0}, {800, 924, 0}, {0, 10, 0}};
  for (const auto& c : cases) EXPECT_EQ(CentredStart(c.screen, c.window), c.start) << c.window;
}

}  // namespace
}  // namespace veldamo::ui
