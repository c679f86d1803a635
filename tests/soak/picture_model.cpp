/*
 * Builds two label maps from the asset picture, one for the visible half and one for the hit-map
 * half, by flood filling from each part's fixed seed point. It then answers which part a point
 * hits, how many pixels a part covers, and where a drawn surface first departs from what the
 * shades call for. Both maps hold kViewWidth by kHeight labels, with 0 meaning no part, and the
 * constructor fills them before any query reads them.
 */
#include "picture_model.h"

#include <algorithm>
#include <array>
#include <utility>

namespace veldamo::soak {
namespace {

using picture::kHeight;
using picture::kHitMapOffset;
using picture::kViewWidth;

struct Point {
  int x;
  int y;
};

// The seed point of each part, cells 1..11.
constexpr std::array<Point, kCells> kSeeds = {{{50, 30},
                                               {140, 30},
                                               {100, 50},
                                               {85, 65},
                                               {120, 80},
                                               {100, 170},
                                               {45, 125},
                                               {170, 100},
                                               {60, 250},
                                               {110, 260},
                                               {163, 213}}};

// Labels with `cell` every pixel of the half starting at column `left` that
// is 4-connected to (x, y) through pixels of the seed's colour.
void Label(const picture::Surface& s, int left, Point seed, std::int32_t cell,
           std::vector<std::int32_t>& labels) {
  const std::uint32_t colour = s.Pixel(seed.x, seed.y);
  // An explicit stack instead of recursion, so a large part cannot exhaust the call stack.
  std::vector<Point> todo{seed};
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    // Points outside this half are dropped before indexing, so neighbours pushed past an edge do
    // no harm.
    if (p.x < left || p.x >= left + kViewWidth || p.y < 0 || p.y >= kHeight) continue;
    auto& label = labels[static_cast<std::size_t>(p.y) * kViewWidth +
                         static_cast<std::size_t>(p.x - left)];
    // A labelled pixel is never taken again. This ends the fill and leaves a pixel reached by an
    // earlier cell with that cell.
    if (label != 0 || s.Pixel(p.x, p.y) != colour) continue;
    label = cell;
    todo.push_back({p.x - 1, p.y});
    todo.push_back({p.x + 1, p.y});
    todo.push_back({p.x, p.y - 1});
    todo.push_back({p.x, p.y + 1});
  }
}

// Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict inside
// std::string for "literal" + std::string&& (GCC bug 105329).
std::string At(int x, int y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ')';
  return text;
}

}  // namespace

PictureModel::PictureModel(const picture::Surface& asset)
    : region_(static_cast<std::size_t>(kViewWidth) * kHeight, 0),
      hit_(static_cast<std::size_t>(kViewWidth) * kHeight, 0) {
  // Cells are filled in order 1..11, so where two seeds reach the same connected area, the lower
  // cell keeps it.
  for (std::int32_t cell = 1; cell <= kCells; ++cell) {
    const Point seed = kSeeds[static_cast<std::size_t>(cell - 1)];
    Label(asset, 0, seed, cell, region_);
    // The hit map lies kHitMapOffset columns to the right, so the same seed is shifted by that
    // much. Labels are still stored relative to that half's left edge.
    Label(asset, kHitMapOffset, {seed.x + kHitMapOffset, seed.y}, cell, hit_);
  }
}

std::int32_t PictureModel::HitAt(int x, int y) const {
  if (x < 0 || x >= kViewWidth || y < 0 || y >= kHeight) return 0;
  return hit_[Index(x, y)];
}

std::size_t PictureModel::RegionPixels(std::int32_t cell) const {
  return static_cast<std::size_t>(std::count(region_.begin(), region_.end(), cell));
}

std::string PictureModel::Mismatch(const picture::Surface& now,
                                   const picture::Surface& baseline,
                                   const Shades& shades) const {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < picture::kWidth; ++x) {
      // Columns from kViewWidth on belong to the hit-map half and are compared with the baseline
      // only. A part's pixel must instead show its shade's colour.
      const std::int32_t cell = x < kViewWidth ? RegionAt(x, y) : 0;
      const std::uint32_t want =
          cell != 0 ? ColourOfShade(shades[static_cast<std::size_t>(cell - 1)])
                    : baseline.Pixel(x, y);
      // The scan is row-major, so the report names the topmost, then leftmost, differing pixel. An
      // empty result means the surfaces agree.
      if (now.Pixel(x, y) != want) {
        const std::string where = cell != 0 ? "part " + std::to_string(cell)
                                  : x < kViewWidth ? "outline, mark, background or frame"
                                                   : "hit-map half";
        return "pixel " + At(x, y) + " of the " + where + " reads " +
               std::to_string(now.Pixel(x, y)) + ", expected " + std::to_string(want);
      }
    }
  }
  return {};
}

}  // namespace veldamo::soak
