// The back end's own helpers around the Windows API: text conversion, the
// desktop's whole scale factor, fonts and colours, and the window classes.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/tcolor.h"
#include "ui/tfont.h"

namespace veldamo::ui::native {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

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

// The window classes of the components made here; registered once.
inline constexpr wchar_t kFormClass[] = L"VeldamoForm";
inline constexpr wchar_t kPanelClass[] = L"VeldamoPanel";
inline constexpr wchar_t kLabelClass[] = L"VeldamoLabel";
inline constexpr wchar_t kImageClass[] = L"VeldamoImage";
void RegisterClasses();

}  // namespace veldamo::ui::native
