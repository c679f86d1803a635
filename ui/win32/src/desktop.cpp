/*
 * Takes from the desktop what the layout needs: the user's UI languages as UTF-8 names, a
 * whole-number scale read once from the screen's DPI, fonts made on first request and cached for
 * the run, and TColor values as COLORREFs.
 */
#include "desktop.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/scale.h"
#include "wide_text.h"

namespace veldamo::ui::native {

// A buffer holding "ja-JP", NUL, "en-US", NUL, NUL yields the names ja-JP and en-US; the second
// NUL ends the loop.
std::vector<std::string> PreferredUiLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return {};
  }
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  // The names end each in a NUL, the list in one more.
  std::vector<std::string> languages;
  std::wstring_view rest(names.data(), size);
  while (!rest.empty() && rest.front() != L'\0') {
    const std::size_t end = rest.find(L'\0');
    languages.push_back(Narrow(rest.substr(0, end)));
    if (end == std::wstring_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return languages;
}

// At 144 dpi this passes 1.5 to WholeScaleFactor, which makes it whole.
int WholeScale(int dpi) { return WholeScaleFactor(dpi / 96.0); }

// Read once, so a later DPI change has no effect on the layout for the rest of the run.
int Scale() {
  static const int scale = [] {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return WholeScale(dpi);
  }();
  return scale;
}

// Cached by face, height and italic; the handles are never deleted.
HFONT FontHandle(const TFont& font) {
  // The fonts live as long as the program; there are two.
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  const auto key = std::make_tuple(font.face, font.height, font.italic);
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  LOGFONTW logfont{};
  // A height of 12 at scale 2 asks for a character height of 24 pixels.
  logfont.lfHeight = -font.height * Scale();  // negative: the character height
  logfont.lfWeight = FW_NORMAL;
  logfont.lfItalic = font.italic ? TRUE : FALSE;
  logfont.lfCharSet = SHIFTJIS_CHARSET;
  logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logfont.lfQuality = DEFAULT_QUALITY;
  logfont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  const std::wstring face = Widen(font.face);
  // Copies at most 31 characters, leaving the zeroed last one as the terminator.
  face.copy(logfont.lfFaceName, LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&logfont);
  fonts.emplace(key, made);
  return made;
}

// clBtnFace is the only value mapped to a system colour; every other value passes through
// unchanged.
COLORREF ColorRef(TColor c) {
  // A TColor has the layout of a COLORREF.
  return c == clBtnFace ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(c);
}

}  // namespace veldamo::ui::native
