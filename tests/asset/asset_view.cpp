/*
 * Test-side views of the committed picture asset: the BMP bytes and the decoded surface are loaded
 * once and cached. Mask, an on/off set over every pixel of the picture, is what the fill and
 * measuring helpers produce and consume. FloodSame, Region, TwinRegion and GreyAreas build masks
 * by breadth-first fills. BoundingBox and Describe measure masks, and GreyDistances runs a
 * breadth-first search through grey pixels.
 */
#include "asset_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "picture/bmp.h"
#include "support/files.h"

namespace veldamo::asset_test {

const std::vector<std::uint8_t>& AssetBytes() {
  // A missing file gives an empty vector here instead of an error.
  static const std::vector<std::uint8_t> bytes =
      support::ReadFile(VELDAMO_PANDA_BMP).value_or(std::vector<std::uint8_t>{});
  return bytes;
}

const Surface& Asset() {
  static const Surface surface = [] {
    picture::Decoded<Surface> loaded = picture::LoadBmp(AssetBytes());
    // ADD_FAILURE marks the running test failed but lets it continue, so callers get a default
    // Surface instead of stopping.
    if (!loaded) {
      ADD_FAILURE() << "LoadBmp(" << VELDAMO_PANDA_BMP << "): " << loaded.error;
      return Surface();
    }
    return std::move(*loaded.value);
  }();
  return surface;
}

int Mask::Count() const { return static_cast<int>(std::count(on_.begin(), on_.end(), 1)); }

Mask Mask::Shifted(int dx) const {
  Mask out;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Pixels moved past either edge are dropped, not wrapped.
      if (Has(x, y) && Surface::Inside(x + dx, y)) out.Add(x + dx, y);
    }
  }
  return out;
}

Box BoundingBox(const Mask& m) {
  // An empty mask leaves the box inverted: left kWidth, top kHeight, right and bottom -1.
  Box b{kWidth, kHeight, -1, -1};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!m.Has(x, y)) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

std::string Describe(const Mask& m) {
  const Box b = BoundingBox(m);
  return std::to_string(m.Count()) + " px, x " + std::to_string(b.left) + "-" +
         std::to_string(b.right) + ", y " + std::to_string(b.top) + "-" +
         std::to_string(b.bottom);
}

namespace {

// Edge steps come first, so connectivity 4 uses the first four entries and connectivity 8 uses all
// of them.
constexpr std::pair<int, int> kSteps[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                           {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

template <typename Keep>
Mask Flood(int x, int y, int connectivity, Keep keep) {
  Mask seen;
  // A start outside the picture, or one that is not kept, gives an empty mask.
  if (!Surface::Inside(x, y) || !keep(x, y)) return seen;
  std::deque<std::pair<int, int>> todo{{x, y}};
  // Pixels are marked when queued, so each one is queued at most once.
  seen.Add(x, y);
  while (!todo.empty()) {
    const auto [cx, cy] = todo.front();
    todo.pop_front();
    for (int k = 0; k < connectivity; ++k) {
      const int nx = cx + kSteps[k].first;
      const int ny = cy + kSteps[k].second;
      if (Surface::Inside(nx, ny) && !seen.Has(nx, ny) && keep(nx, ny)) {
        seen.Add(nx, ny);
        todo.emplace_back(nx, ny);
      }
    }
  }
  return seen;
}

}  // namespace

Mask FloodSame(const Surface& s, int x, int y, int connectivity) {
  // Compares against the start pixel's colour, so the fill covers that one colour only.
  const TColor c = s.Pixel(x, y);
  return Flood(x, y, connectivity, [&](int px, int py) { return s.Pixel(px, py) == c; });
}

Mask Region(std::int32_t cell) {
  const CellInfo& info = CellTableEntry(cell);
  return FloodSame(Asset(), info.x, info.y, 4);
}

Mask TwinRegion(std::int32_t cell) {
  const CellInfo& info = CellTableEntry(cell);
  // The same point shifted by kHitMapOffset, into the hit-map half of the picture.
  return FloodSame(Asset(), info.x + kHitMapOffset, info.y, 4);
}

std::vector<Mask> GreyAreas(const Surface& s) {
  std::vector<Mask> areas;
  Mask done;
  // Limited to x below kViewWidth, so areas never spread into the hit-map half.
  const auto grey = [&](int x, int y) { return x < kViewWidth && s.Pixel(x, y) == clGray; };
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kViewWidth; ++x) {
      // done holds every pixel of earlier areas, so each area is filled only once, starting from
      // its first pixel in row order.
      if (!grey(x, y) || done.Has(x, y)) continue;
      Mask area = Flood(x, y, 8, grey);
      for (int ay = 0; ay < kHeight; ++ay) {
        for (int ax = 0; ax < kViewWidth; ++ax) {
          if (area.Has(ax, ay)) done.Add(ax, ay);
        }
      }
      areas.push_back(std::move(area));
    }
  }
  return areas;
}

std::vector<int> GreyDistances(const Surface& s, const Mask& from, const std::vector<Mask>& to) {
  std::vector<int> dist(static_cast<std::size_t>(kWidth * kHeight), -1);
  const auto at = [](int x, int y) { return static_cast<std::size_t>(y * kWidth + x); };
  const auto grey = [&](int x, int y) { return Surface::Inside(x, y) && s.Pixel(x, y) == clGray; };
  const auto next_to = [](const Mask& m, int x, int y) {
    return m.Has(x + 1, y) || m.Has(x - 1, y) || m.Has(x, y + 1) || m.Has(x, y - 1);
  };
  std::deque<std::pair<int, int>> todo;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Seeds are grey pixels touching from by an edge, at distance 1, so a distance counts the
      // grey pixels crossed, the seed included.
      if (grey(x, y) && next_to(from, x, y)) {
        dist[at(x, y)] = 1;
        todo.emplace_back(x, y);
      }
    }
  }
  while (!todo.empty()) {
    const auto [cx, cy] = todo.front();
    todo.pop_front();
    for (int k = 0; k < 4; ++k) {
      const int nx = cx + kSteps[k].first;
      const int ny = cy + kSteps[k].second;
      if (grey(nx, ny) && dist[at(nx, ny)] < 0) {
        dist[at(nx, ny)] = dist[at(cx, cy)] + 1;
        todo.emplace_back(nx, ny);
      }
    }
  }
  std::vector<int> out;
  for (const Mask& target : to) {
    int best = -1;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int d = dist[at(x, y)];
        // Only reached pixels count. A target beside a seed pixel gets 1, and a target reached
        // through two grey pixels gets 2.
        if (d > 0 && next_to(target, x, y) && (best < 0 || d < best)) best = d;
      }
    }
    out.push_back(best);
  }
  return out;
}

}  // namespace veldamo::asset_test
