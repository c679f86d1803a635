/*
 * Tests bevel geometry. BevelIn splits a box's border into light and dark edge rectangles of a
 * given width and reports the inside left over. PanelBevelsIn nests an inner bevel inside the
 * outer one, and EdgesToDraw lists their non-empty edges. Paint renders edges into a character
 * grid so expected shapes read as pictures, and marks any pixel two edges share with '2', which is
 * how the tests show no corner is covered twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/bevel.h"

namespace veldamo::ui {
namespace {

// What fills each pixel of a box: '.' nothing, 'L' light, 'D' dark, '2' two
// edges overlapping.
std::vector<std::string> Paint(const PixelRect& box, const Bevel& bevel) {
  // Rows are indexed from box.top and columns from box.left, so every edge must lie inside the box
  // or the indexing runs out of range.
  std::vector<std::string> rows(static_cast<std::size_t>(box.Height()),
                                std::string(static_cast<std::size_t>(box.Width()), '.'));
  for (int i = 0; i < bevel.edge_count; ++i) {
    const BevelEdge& edge = bevel.edges[static_cast<std::size_t>(i)];
    for (int y = edge.rect.top; y < edge.rect.bottom; ++y) {
      for (int x = edge.rect.left; x < edge.rect.right; ++x) {
        char& at = rows[static_cast<std::size_t>(y - box.top)][static_cast<std::size_t>(x - box.left)];
        at = at == '.' ? (edge.shade == EdgeShade::kLight ? 'L' : 'D') : '2';
      }
    }
  }
  return rows;
}

// For the 5 by 4 box at (10,20), the light edges take the top and left, and the dark right and
// bottom edges own both far corners. The inside shrinks by one pixel on each side, to 11..14 by
// 21..23.
TEST(Bevel, RaisedIsLightTopLeftAndOwnsNoCornerTwice) {
  const PixelRect box{10, 20, 15, 24};
  const Bevel bevel = BevelIn(box, TPanelBevel::bvRaised, 1);
  EXPECT_EQ(Paint(box, bevel), (std::vector<std::string>{"LLLLD", "L...D", "L...D", "DDDDD"}));
  EXPECT_EQ(bevel.inside, (PixelRect{11, 21, 14, 23}));
}

// At width 2, each edge is two pixels thick and the lowered bevel puts dark on the top and left.
// On a 6 by 6 box that leaves a 2 by 2 inside at the centre.
TEST(Bevel, LoweredSwapsTheShadesAndWidthScales) {
  const PixelRect box{0, 0, 6, 6};
  const Bevel bevel = BevelIn(box, TPanelBevel::bvLowered, 2);
  EXPECT_EQ(Paint(box, bevel),
            (std::vector<std::string>{"DDDDLL", "DDDDLL", "DD..LL", "DD..LL", "LLLLLL", "LLLLLL"}));
  EXPECT_EQ(bevel.inside, (PixelRect{2, 2, 4, 4}));
}

// The box {5,5,5,9} has zero width, so even a raised bevel yields no edges.
TEST(Bevel, NoneAndEmptyBoxesDrawNothing) {
  const PixelRect box{0, 0, 4, 4};
  const Bevel none = BevelIn(box, TPanelBevel::bvNone, 1);
  EXPECT_EQ(none.edge_count, 0);
  EXPECT_EQ(none.inside, box);
  EXPECT_EQ(BevelIn({5, 5, 5, 9}, TPanelBevel::bvRaised, 1).edge_count, 0);
}

// A one-pixel box goes wholly to the dark edge, and the inside is empty.
TEST(Bevel, TinyBoxLeavesNothingInside) {
  const PixelRect box{0, 0, 1, 1};
  const Bevel bevel = BevelIn(box, TPanelBevel::bvRaised, 1);
  EXPECT_EQ(Paint(box, bevel), (std::vector<std::string>{"D"}));
  EXPECT_TRUE(bevel.inside.Empty());
}

// The inner bevel starts one pixel in from the box, inside the outer bevel's edges. The ASSERT
// shows the two never overlap, and inner pixels are relabelled lowercase before the picture is
// compared.
TEST(Bevel, InnerBevelSitsInsideTheOuter) {
  const PixelRect box{0, 0, 6, 5};
  const PanelBevels bevels = PanelBevelsIn(box, TPanelBevel::bvRaised, TPanelBevel::bvLowered, 1);
  EXPECT_EQ(bevels.inner.inside, (PixelRect{2, 2, 4, 3}));
  std::vector<std::string> outer = Paint(box, bevels.outer);
  const std::vector<std::string> inner = Paint(box, bevels.inner);
  for (std::size_t y = 0; y < outer.size(); ++y) {
    for (std::size_t x = 0; x < outer[y].size(); ++x) {
      if (inner[y][x] != '.') {
        ASSERT_EQ(outer[y][x], '.') << x << "," << y;
        outer[y][x] = static_cast<char>(inner[y][x] == 'L' ? 'l' : 'd');
      }
    }
  }
  EXPECT_EQ(outer, (std::vector<std::string>{"LLLLLD", "LdddlD", "Ld..lD", "LllllD", "DDDDDD"}));
}

// What a panel fills: the outer edges, then the inner ones, none empty.
TEST(Bevel, EdgesToDrawSkipTheEmptyOnes) {
  const struct {
    const char* name;
    PixelRect box;
    TPanelBevel outer;
    TPanelBevel inner;
    std::size_t edges;
  } cases[] = {
      {"raised and lowered", {0, 0, 6, 5}, TPanelBevel::bvRaised, TPanelBevel::bvLowered, 8},
      {"raised alone", {0, 0, 6, 5}, TPanelBevel::bvRaised, TPanelBevel::bvNone, 4},
      {"none", {0, 0, 6, 5}, TPanelBevel::bvNone, TPanelBevel::bvNone, 0},
      {"one pixel: the right edge alone", {0, 0, 1, 1}, TPanelBevel::bvRaised, TPanelBevel::bvLowered, 1},
  };
  // In the one-pixel case, every edge except the outer right one is empty and is dropped.
  for (const auto& c : cases) {
    const PanelBevels bevels = PanelBevelsIn(c.box, c.outer, c.inner, 1);
    const std::vector<BevelEdge> edges = EdgesToDraw(bevels);
    EXPECT_EQ(edges.size(), c.edges) << c.name;
    for (const BevelEdge& edge : edges) EXPECT_FALSE(edge.rect.Empty()) << c.name;
    // With eight edges, the outer bevel's edges come first and the inner one's begin at index 4.
    if (c.edges == 8) {
      EXPECT_EQ(edges[0].rect, bevels.outer.edges[0].rect);
      EXPECT_EQ(edges[4].rect, bevels.inner.edges[0].rect);
    }
  }
}

}  // namespace
}  // namespace veldamo::ui
