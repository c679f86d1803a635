// A panel's 3-D bevel as rectangles to fill: the back end only fills the
// edges of EdgesToDraw with the desktop's light and dark edge colours.
#pragma once

#include <array>
#include <vector>

#include "ui/component.h"
#include "ui/geometry.h"

namespace veldamo::ui {

enum class EdgeShade { kLight, kDark };

struct BevelEdge {
  PixelRect rect;
  EdgeShade shade;
};

struct Bevel {
  // Top, left, right, bottom; none overlaps another. The right and bottom
  // edges own the top-right and bottom-left corners. Empty for bvNone.
  std::array<BevelEdge, 4> edges{};
  int edge_count = 0;
  PixelRect inside;  // what the bevel leaves
};

// A bevel `width` pixels wide just inside `box`: raised is light at the top
// and left, lowered dark there. Edges may be empty in a tiny box; skip those.
Bevel BevelIn(const PixelRect& box, TPanelBevel bevel, int width);

// The outer bevel, then the inner one inside it.
struct PanelBevels {
  Bevel outer;
  Bevel inner;
};
PanelBevels PanelBevelsIn(const PixelRect& box, TPanelBevel outer, TPanelBevel inner, int width);

// The edges a panel fills: the outer bevel's, then the inner's, without the
// empty ones.
std::vector<BevelEdge> EdgesToDraw(const PanelBevels& bevels);

// A panel's two bevels, raised outside and none inside until set; the panel
// redraws when one changes. Every back end's TPanel keeps them here.
class BevelledPanel {
 public:
  virtual ~BevelledPanel() = default;
  void SetBevelOuter(TPanelBevel bevel) {
    outer_ = bevel;
    BevelChanged();
  }
  void SetBevelInner(TPanelBevel bevel) {
    inner_ = bevel;
    BevelChanged();
  }
  TPanelBevel BevelOuter() const { return outer_; }
  TPanelBevel BevelInner() const { return inner_; }

 protected:
  // Both bevels in `box`, each edge `width` pixels wide.
  PanelBevels Bevels(const PixelRect& box, int width) const {
    return PanelBevelsIn(box, outer_, inner_, width);
  }

 private:
  virtual void BevelChanged() = 0;

  TPanelBevel outer_ = TPanelBevel::bvRaised;
  TPanelBevel inner_ = TPanelBevel::bvNone;
};

}  // namespace veldamo::ui
