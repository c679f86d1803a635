/*
 * Computes the light and dark edge rectangles of a panel's bevels and the area left inside them.
 * The inner bevel is laid out in what the outer one leaves, and EdgesToDraw lists the outer edges
 * before the inner ones, skipping empty rectangles. For a box of (0,0,10,6) and width 1, the edges
 * are (0,0,9,1), (0,1,1,5), (9,0,10,6) and (0,5,9,6), and the inside is (1,1,9,5).
 */
#include "ui/bevel.h"

#include <algorithm>

namespace veldamo::ui {

Bevel BevelIn(const PixelRect& box, TPanelBevel bevel, int width) {
  Bevel result;
  result.inside = box;
  // With no bevel, the whole box stays inside and edge_count keeps its default.
  if (bevel == TPanelBevel::bvNone || width <= 0 || box.Empty()) return result;
  const bool raised = bevel == TPanelBevel::bvRaised;
  const EdgeShade top_left = raised ? EdgeShade::kLight : EdgeShade::kDark;
  const EdgeShade bottom_right = raised ? EdgeShade::kDark : EdgeShade::kLight;
  const auto [l, t, r, b] = box;
  result.edges = {{
      {{l, t, r - width, t + width}, top_left},
      {{l, t + width, l + width, b - width}, top_left},
      {{r - width, t, r, b}, bottom_right},
      {{l, b - width, r - width, b}, bottom_right},
  }};
  result.edge_count = 4;
  // In a box narrower or lower than two edges, nothing is left inside.
  result.inside = {l + width, t + width, std::max(l + width, r - width), std::max(t + width, b - width)};
  return result;
}

PanelBevels PanelBevelsIn(const PixelRect& box, TPanelBevel outer, TPanelBevel inner, int width) {
  PanelBevels bevels;
  bevels.outer = BevelIn(box, outer, width);
  bevels.inner = BevelIn(bevels.outer.inside, inner, width);
  return bevels;
}

std::vector<BevelEdge> EdgesToDraw(const PanelBevels& bevels) {
  std::vector<BevelEdge> edges;
  for (const Bevel* bevel : {&bevels.outer, &bevels.inner}) {
    for (int i = 0; i < bevel->edge_count; ++i) {
      const BevelEdge& edge = bevel->edges[static_cast<std::size_t>(i)];
      if (!edge.rect.Empty()) edges.push_back(edge);
    }
  }
  return edges;
}

}  // namespace veldamo::ui
