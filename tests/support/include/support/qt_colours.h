// Between Qt's pixels and the game's colours, and reading the board off a
// picture of it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include "puzzle/solve.h"

namespace veldamo::support {

// A pixel as a TColor (0x00BBGGRR); alpha is dropped.
TColor ColorOf(QRgb rgb);
// A TColor as an opaque pixel.
QRgb RgbOf(TColor c);

// Where a cell shows none of the three shades.
inline constexpr std::int32_t kNoShade = -1;

// The shades shown at the cells' seed points, the picture's top-left corner
// being at `origin` in `image`; kNoShade for a cell showing another colour.
Shades ShadesShown(const QImage& image, QPoint origin = {});

}  // namespace veldamo::support
