// What every back end's picture view does the same way: presses, the parts'
// names, and keyboard play with its current part.
#include "ui/picture_holder.h"

#include <gtest/gtest.h>

#include <vector>

#include "picture/hit.h"
#include "puzzle/board.h"
#include "ui/announce.h"

namespace veldamo::ui {
namespace {

struct Press {
  TMouseButton button;
  int x;
  int y;
  friend bool operator==(const Press&, const Press&) = default;
};

// A view that keeps what it was told and what it pressed.
class View : public TComponent, public PictureHolder {
 public:
  View() {
    OnMouseDown = [this](TComponent* sender, TMouseButton button, TShiftState, int x, int y) {
      EXPECT_EQ(sender, this);
      presses.push_back({button, x, y});
    };
  }
  void Show(picture::Surface surface) { HoldPicture(std::move(surface)); }
  std::vector<Press> presses;
  std::vector<bool> play_changes;
  std::vector<std::int32_t> moved_from;

 private:
  void KeyboardPlayChanged(bool on) override { play_changes.push_back(on); }
  void CurrentPartMoved(std::int32_t before) override { moved_from.push_back(before); }
};

Press SeedPress(std::int32_t cell) {
  const CellInfo& info = CellTableEntry(cell);
  return {TMouseButton::mbLeft, info.x, info.y};
}

TEST(PictureHolder, PressPartPressesTheSeedPointOfARealPart) {
  View view;
  view.PressPart(6);
  view.PressPart(0);
  view.PressPart(kCellCount + 1);
  view.MouseDown(TMouseButton::mbRight, 0, 5, 7);
  EXPECT_EQ(view.presses, (std::vector<Press>{SeedPress(6), {TMouseButton::mbRight, 5, 7}}));
}

TEST(PictureHolder, KeysPlayOnlyWhileKeyboardPlayIsOn) {
  View view;
  EXPECT_FALSE(view.PlayByKey(PlayKey::kRight));
  EXPECT_EQ(view.CurrentPart(), 1);
  view.SetKeyboardPlay(true);
  view.SetKeyboardPlay(true);  // told once
  EXPECT_EQ(view.play_changes, std::vector<bool>{true});

  const struct {
    PlayKey key;
    std::int32_t part;  // the current part after it
  } steps[] = {
      {PlayKey::kLeft, 11}, {PlayKey::kRight, 1}, {PlayKey::kDown, 2}, {PlayKey::kEnd, 11},
      {PlayKey::kUp, 10},   {PlayKey::kHome, 1},  {PlayKey::kRight, 2},
  };
  std::vector<std::int32_t> from;
  for (const auto& step : steps) {
    from.push_back(view.CurrentPart());
    EXPECT_TRUE(view.PlayByKey(step.key));
    EXPECT_EQ(view.CurrentPart(), step.part);
  }
  EXPECT_EQ(view.moved_from, from);
  EXPECT_TRUE(view.presses.empty());

  EXPECT_TRUE(view.PlayByKey(PlayKey::kSpace));
  EXPECT_TRUE(view.PlayByKey(PlayKey::kEnter));
  EXPECT_EQ(view.presses, (std::vector<Press>{SeedPress(2), SeedPress(2)}));

  view.MoveToPart(0);  // no such part: stays
  EXPECT_EQ(view.CurrentPart(), 2);
  view.SetKeyboardPlay(false);
  EXPECT_EQ(view.play_changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(view.PlayByKey(PlayKey::kSpace));
  EXPECT_EQ(view.presses.size(), 2U);
}

// Each seed point in a shade and its twin in the hit map in the part's
// colour, as the window paints them.
TEST(PictureHolder, PartsAreNamedWithTheShadeShownAndFoundByTheHitTest) {
  picture::Surface surface;
  const TColor shades[] = {clBlack, clWhite, clSilver};
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    const CellInfo& info = CellTableEntry(cell);
    surface.SetPixel(info.x, info.y, shades[cell % 3]);
    surface.SetPixel(info.x + picture::kHitMapOffset, info.y, info.hit_color);
  }
  View view;
  view.Show(std::move(surface));
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    const CellInfo& info = CellTableEntry(cell);
    EXPECT_EQ(view.PartName(cell), announce::PartLabel(cell, cell % 3)) << cell;
    EXPECT_EQ(view.PartAt(info.x, info.y), cell);
  }
  EXPECT_EQ(view.PartName(0), "");
}

}  // namespace
}  // namespace veldamo::ui
