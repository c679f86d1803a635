#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ui/label_layout.h"

namespace veldamo::ui {
namespace {

// Every byte 10 pixels wide; tab stops every 8 x 3 = 24 pixels.
LabelLayout Lay(std::string_view caption) {
  return LayOutLabel(caption, 16, 3,
                     [](std::string_view text) { return static_cast<int>(text.size()) * 10; });
}

TEST(LabelLayout, LinesOnePitchApartSizedToTheWidest) {
  const LabelLayout layout = Lay("ab\ncdef\n");
  EXPECT_EQ(layout.runs, (std::vector<TextRun>{{0, 0, "ab"}, {0, 16, "cdef"}, {0, 32, ""}}));
  EXPECT_EQ(layout.width, 40);
  EXPECT_EQ(layout.height, 48);
}

TEST(LabelLayout, EmptyCaptionIsOneLineOfASpace) {
  const LabelLayout layout = Lay("");
  EXPECT_EQ(layout.runs, (std::vector<TextRun>{{0, 0, " "}}));
  EXPECT_EQ(layout.width, 10);
  EXPECT_EQ(layout.height, 16);
}

TEST(LabelLayout, TabsMoveToTheNextStopEvenFromOne) {
  // "abc" ends at 30, so the next stop is 48; "\t" from 0 goes to 24, and
  // from 24 (a stop) on to 48.
  const LabelLayout layout = Lay("abc\td\n\t\tx");
  EXPECT_EQ(layout.runs, (std::vector<TextRun>{
                             {0, 0, "abc"}, {48, 0, "d"}, {0, 16, ""}, {24, 16, ""}, {48, 16, "x"}}));
  EXPECT_EQ(layout.width, 58);
}

TEST(LabelLayout, ZeroAverageWidthStillAdvances) {
  const LabelLayout layout = LayOutLabel("\tx", 16, 0, [](std::string_view) { return 0; });
  EXPECT_EQ(layout.runs.back().x, 1);
}

}  // namespace
}  // namespace veldamo::ui
