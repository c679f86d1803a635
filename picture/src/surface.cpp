#include "picture/surface.h"

namespace veldamo::picture {

Surface::Surface() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, clBlack) {}

TColor Surface::Pixel(int x, int y) const {
  if (!Inside(x, y)) return kNoColor;
  return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

void Surface::SetPixel(int x, int y, TColor c) {
  if (!Inside(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = c;
}

void CopyAsXrgb(const Surface& surface, const DirtyRect& area, std::uint32_t* out,
                std::ptrdiff_t out_stride) {
  // Sizes in locals: a field of `area` could alias the pixels written, which
  // would keep the compiler from vectorising the loop.
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const TColor* first =
      surface.Pixels().data() + static_cast<std::ptrdiff_t>(area.top) * kWidth + area.left;
  for (int y = 0; y < height; ++y) {
    const TColor* in = first + static_cast<std::ptrdiff_t>(y) * kWidth;
    std::uint32_t* row = out + y * out_stride;
    for (int x = 0; x < width; ++x) {
      const TColor c = in[x];
      row[x] = 0xFF000000U | (c & 0xFFU) << 16U | (c & 0xFF00U) | (c >> 16U & 0xFFU);
    }
  }
}

}  // namespace veldamo::picture
