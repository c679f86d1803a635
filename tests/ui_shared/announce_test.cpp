/*
 * Tests the spoken words built from a Scene, which holds a shade per cell plus the level and
 * status texts. The tests cover a part's label, a caption's lines joined into one, the
 * level-then-status line, and what is said after a press. Proper builds the reference scene, cells
 * 3, 6 and 11 white and the rest black, and the tests alter copies of it.
 */
#include "ui/announce.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/texts.h"

namespace veldamo::ui::announce {
namespace {

// The proper pattern: head, body and tail white, the rest black.
Scene Proper(std::string status = std::string(texts::kMixed)) {
  Scene scene;
  // Cells are indexed from 1 to kCellCount, so the loop starts at 1, not 0.
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) scene.shades[cell] = kShadeBlack;
  scene.shades[3] = scene.shades[6] = scene.shades[11] = kShadeWhite;
  scene.level = std::string(texts::kLevelAdvanced);
  scene.status = std::move(status);
  return scene;
}

// Cells 0 and 12 are outside the cell range and give an empty label. A shade outside the three
// known ones, such as -1 or 3, leaves just the part's name.
TEST(PartLabel, NamesThePartWithItsShade) {
  struct Case {
    std::int32_t cell;
    std::int32_t shade;
    std::string want;
  };
  const Case cases[] = {
      {1, kShadeBlack, "左耳 黒"},  {3, kShadeWhite, "頭 白"},   {11, kShadeSilver, "しっぽ 銀"},
      {6, -1, "胴"},               {6, 3, "胴"},               {0, kShadeBlack, ""},
      {12, kShadeBlack, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartLabel(c.cell, c.shade), c.want) << c.cell << "," << c.shade;
  }
}

// Each line break becomes a single space and blank lines are dropped, so text of only newlines and
// spaces is spoken as nothing.
TEST(Spoken, JoinsTheLinesOfACaption) {
  EXPECT_EQ(Spoken(texts::kGreeting),
            "陰極まれば陽に転じ 陽極まれば陰に転ず 陰陽和して大極に至る");
  EXPECT_EQ(Spoken(texts::WinText("12.3")),
            "おめでとうございます！ パンダは元に戻りました 所要時間[ 12.3 秒]");
  EXPECT_EQ(Spoken(texts::kAllBlack), texts::kAllBlack);
  EXPECT_EQ(Spoken("\n  \n"), "");
  EXPECT_EQ(Spoken(""), "");
}

TEST(LevelAndStatus, TellsTheLevelThenTheStatus) {
  Scene scene = Proper(std::string(texts::kGreeting));
  scene.level = std::string(texts::kLevelBeginner);
  EXPECT_EQ(LevelAndStatus(scene),
            "難易度：初級。陰極まれば陽に転じ 陽極まれば陰に転ず 陰陽和して大極に至る");
  scene.level = std::string(texts::kLevelAdvanced);
  scene.status = std::string(texts::kRestorePlease);
  EXPECT_EQ(LevelAndStatus(scene), "難易度：上級。このパンダを 元に戻してください");
}

// The parts are listed by ascending cell, not by the order they changed, and joined with "、". Then
// comes "。" and the status, but only when the status differs from before. The second press keeps
// the same status, so only the part is spoken.
TEST(AfterPress, NamesTheChangedPartsInCellOrderThenANewStatus) {
  const Scene before = Proper(std::string(texts::kRestorePlease));
  Scene after = before;
  after.shades[3] = kShadeSilver;  // head
  after.shades[1] = kShadeWhite;   // left ear
  after.status = std::string(texts::kMixed);
  EXPECT_EQ(ChangedCells(before, after), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(AfterPress(before, after),
            "左耳 白、頭 銀。陰陽の気が乱れている このままではパンダが 死んでしまう");

  // The same warning again is not repeated.
  Scene again = after;
  again.shades[1] = kShadeSilver;
  EXPECT_EQ(AfterPress(after, again), "左耳 銀");
}

// Cell 1 goes from silver back to black, so exactly one part is named before the win text.
TEST(AfterPress, TellsTheWinAfterTheParts) {
  Scene before = Proper();
  before.shades[1] = kShadeSilver;
  const Scene after = Proper(texts::WinText("8.0"));
  EXPECT_EQ(AfterPress(before, after),
            "左耳 黒。おめでとうございます！ パンダは元に戻りました 所要時間[ 8.0 秒]");
}

TEST(AfterPress, IsSilentWhenNothingChanged) {
  const Scene scene = Proper();
  EXPECT_EQ(AfterPress(scene, scene), "");
  EXPECT_TRUE(ChangedCells(scene, scene).empty());
}

}  // namespace
}  // namespace veldamo::ui::announce
