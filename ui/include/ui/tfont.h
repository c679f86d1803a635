// Fonts and colours as the window's layout gives them, the same for every
// widget-set back end: a face name, a character height in pixels, italic or
// not, and a colour.
#pragma once

#include <string>

#include "puzzle/tcolor.h"

namespace veldamo::ui {

// The system's button-face colour: a reference to the desktop's colour, not
// a value of its own. The top byte keeps it apart from every RGB value.
inline constexpr TColor clBtnFace = 0xFF00000FU;

// The layout's Japanese fixed-pitch gothic face.
inline constexpr char kGothicFace[] = "ＭＳ ゴシック";

struct TFont {
  std::string face;  // UTF-8
  int height = 0;    // character height in pixels, without internal leading
  bool italic = false;
  TColor color = clBlack;
};

}  // namespace veldamo::ui
