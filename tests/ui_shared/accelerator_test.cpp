/*
 * Tests the accelerator rules. A caption's letter is the character after a single '&', while "&&"
 * stands for a literal ampersand. The tests also cover the caption split around that letter for
 * drawing, which key chords ask for an accelerator, and which character a key press stands for.
 * The last test checks which button a chord clicks, using FakeButton objects that count their
 * clicks and are handed to ClickAccelerator as pointers. Each test walks a table of cases and tags
 * a failure with the case's caption or name.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/accelerator.h"

namespace veldamo::ui {
namespace {

// Only a single '&' marks a letter, so "a&&b&c" skips the escaped pair and gives 'C'. ASCII
// letters come back uppercased, while 'é' comes back as written. A trailing '&', only escaped
// marks, no mark, or a UTF-8 lead byte without its continuation all give 0.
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

// An escaped "&&" shows as one '&' in before, and only the first mark splits the caption. The
// letter holds a whole UTF-8 character, two bytes for "é". A trailing '&' stays in before as
// written, and with no usable mark all the text stays in before.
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

// The chord's flags read in order as Alt, Ctrl, the system key and a focused button, as the case
// names show. Alt, or a focused button without Alt, yields the typed character uppercased. Ctrl or
// the system key cancels it, and a space, '&' or no character never yields one.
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

// The typed character is kept when it is an ASCII letter, digit or '&', so another layout's 'q'
// wins over the A key. The key's own letter stands in when nothing was typed or when Alt or Shift
// typed something else, such as 'å' or '!'. With no key letter, the typed character stands.
TEST(Accelerator, KeyMeansItsTypedLetterElseItsOwn) {
  const struct {
    const char* name;
    char32_t typed;
    char32_t key_letter;
    char32_t character;
  } cases[] = {
      {"a typed on the A key", U'a', U'A', U'a'},
      {"q typed on the A key (another layout)", U'q', U'A', U'q'},
      {"Alt types nothing", 0, U'B', U'B'},
      {"Alt types another character", U'å', U'A', U'A'},
      {"Shift+1 types !", U'!', U'1', U'1'},
      {"a key with no letter", U'&', 0, U'&'},
      {"nothing at all", 0, 0, 0},
      {"a digit typed", U'7', 0, U'7'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AcceleratorCharacter(c.typed, c.key_letter), c.character) << c.name;
  }
}

// A button that keeps its clicks.
struct FakeButton : AcceleratedButton {
  FakeButton(std::string text, bool takes_clicks = true)
      : caption(std::move(text)), clickable(takes_clicks) {}
  std::string AcceleratorCaption() const override { return caption; }
  bool Clickable() const override { return clickable; }
  void ClickByAccelerator() override { ++clicks; }
  std::string caption;
  bool clickable;
  // Counts calls to ClickByAccelerator; each case expects exactly one click on the chosen button
  // and none on the rest.
  int clicks = 0;
};

// Only the first clickable button whose caption marks the asked letter is clicked, and
// ClickAccelerator returns true just when one was.
TEST(Accelerator, ClicksTheFirstClickableButtonOfTheLetter) {
  const KeyChord alt_b{U'b', true, false, false, false};
  const struct {
    const char* name;
    std::vector<FakeButton> buttons;
    KeyChord chord;
    int clicked;  // index of the button clicked, -1 for none
  } cases[] = {
      {"Alt+b", {{"初級開始(&A)"}, {"上級開始(&B)"}, {"やめる(&X)"}}, alt_b, 1},
      {"the first of two", {{"&B one"}, {"&B two"}}, alt_b, 0},
      {"a disabled or hidden one is passed over", {{"&B one", false}, {"&B two"}}, alt_b, 1},
      {"none clickable", {{"&B one", false}}, alt_b, -1},
      {"no such letter", {{"&A"}, {"&X"}}, alt_b, -1},
      {"no accelerator asked", {{"&B"}}, {U'b', false, false, false, false}, -1},
      {"the letter alone on a button", {{"&A"}, {"&B"}}, {U'B', false, false, false, true}, 1},
      {"no buttons", {}, alt_b, -1},
  };
  // Each case is taken by copy, so the pointers below refer to this copy's buttons and each copy
  // starts with zero clicks.
  for (auto c : cases) {
    std::vector<AcceleratedButton*> buttons;
    // These pointers stay valid only because c.buttons is not resized while they are in use.
    for (FakeButton& b : c.buttons) buttons.push_back(&b);
    EXPECT_EQ(ClickAccelerator(c.chord, buttons), c.clicked >= 0) << c.name;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      EXPECT_EQ(c.buttons[i].clicks, static_cast<int>(i) == c.clicked ? 1 : 0) << c.name << " " << i;
    }
  }
}

}  // namespace
}  // namespace veldamo::ui
