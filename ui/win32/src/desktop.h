// What the back end takes from the desktop: the user's languages, its whole
// scale factor, the layout's fonts and the system colours.
#pragma once

#include <string>
#include <vector>

#include "puzzle/tcolor.h"
#include "ui/tfont.h"
#include "windows_api.h"

namespace veldamo::ui::native {

// The user's preferred UI languages, best first, as Windows names them
// ("fr-FR"); empty when Windows does not say.
std::vector<std::string> PreferredUiLanguages();

// The desktop's scale made whole (WholeScaleFactor of dpi / 96). The
// program is DPI aware and draws its layout this many times larger, so the
// picture stays crisp.
int WholeScale(int dpi);
// The factor of this desktop, taken once.
int Scale();

// A font of the layout, made once and kept for the run: the face by name at
// the height in pixels times the scale. Where the face is missing the font
// mapper takes a Japanese fixed-pitch face the system has.
HFONT FontHandle(const TFont& font);

// A TColor (0x00BBGGRR, or clBtnFace) as a Windows colour.
COLORREF ColorRef(TColor c);

}  // namespace veldamo::ui::native
