#include <gtest/gtest.h>

#include <string_view>

#include "ui/accelerator.h"

namespace veldamo::ui {
namespace {

TEST(Accelerator, CaptionMarksItsLetter) {
  const struct {
    std::string_view caption;
    char32_t accelerator;
  } cases[] = {
      {"初級開始(&A)", U'A'}, {"やめる(&x)", U'X'}, {"&1", U'1'},     {"a&&b&c", U'C'},
      {"&&x", 0},             {"x&", 0},           {"", 0},          {"no mark", 0},
      {"&é", U'é'},           {"&\xE9", 0},        // a broken UTF-8 sequence
  };
  for (const auto& c : cases) EXPECT_EQ(AcceleratorOf(c.caption), c.accelerator) << c.caption;
}

TEST(Accelerator, CaptionSplitAtItsLetter) {
  const struct {
    std::string_view caption;
    CaptionParts parts;
  } cases[] = {
      {"初級開始(&A)", {"初級開始(", "A", ")"}},
      {"a&&b&c&d", {"a&b", "c", "d"}},  // a later mark is dropped
      {"&é!", {"", "é", "!"}},
      {"&&x", {"&x", "", ""}},
      {"x&", {"x&", "", ""}},
      {"", {"", "", ""}},
  };
  for (const auto& c : cases) {
    const CaptionParts parts = SplitCaption(c.caption);
    EXPECT_EQ(parts.before, c.parts.before) << c.caption;
    EXPECT_EQ(parts.letter, c.parts.letter) << c.caption;
    EXPECT_EQ(parts.after, c.parts.after) << c.caption;
  }
}

TEST(Accelerator, AltOrAFocusedButtonAndNeverCtrl) {
  const struct {
    const char* name;
    KeyChord chord;
    char32_t accelerator;
  } cases[] = {
      {"Alt+a", {U'a', true, false, false, false}, U'A'},
      {"Alt+Shift+A", {U'A', true, false, false, false}, U'A'},
      {"Alt+a on a button", {U'a', true, false, false, true}, U'A'},
      {"Alt+1", {U'1', true, false, false, false}, U'1'},
      {"b on a button", {U'b', false, false, false, true}, U'B'},
      {"B on a button", {U'B', false, false, false, true}, U'B'},
      {"b, no button focused", {U'b', false, false, false, false}, 0},
      {"Ctrl+a on a button", {U'a', false, true, false, true}, 0},
      {"Ctrl+Alt+a", {U'a', true, true, false, false}, 0},
      {"Alt+a with the system key", {U'a', true, false, true, false}, 0},
      {"Alt+Space", {U' ', true, false, false, false}, 0},
      {"& on a button", {U'&', false, false, false, true}, 0},
      {"nothing typed, Alt", {0, true, false, false, false}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceleratorFor(c.chord), c.accelerator) << c.name;
}

}  // namespace
}  // namespace veldamo::ui
