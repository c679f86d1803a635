/*
 * Converts between Qt pixels and 0x00BBGGRR colours, and reads the shade shown at each cell's seed
 * point, offset by the origin.
 */
#include "support/qt_colours.h"

namespace veldamo::support {

TColor ColorOf(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8U |
         static_cast<TColor>(qBlue(rgb)) << 16U;
}

QRgb RgbOf(TColor c) {
  return qRgb(static_cast<int>(c & 0xFFU), static_cast<int>((c >> 8U) & 0xFFU),
              static_cast<int>((c >> 16U) & 0xFFU));
}

Shades ShadesShown(const QImage& image, QPoint origin) {
  Shades shades{};
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    const CellInfo& info = CellTableEntry(cell);
    const QPoint at = origin + QPoint(info.x, info.y);
    // A seed point outside the image, or a colour matching no shade, both give kNoShade.
    shades[static_cast<std::size_t>(cell - 1)] =
        image.valid(at) ? ShadeOfColor(ColorOf(image.pixel(at))).value_or(kNoShade) : kNoShade;
  }
  return shades;
}

}  // namespace veldamo::support
