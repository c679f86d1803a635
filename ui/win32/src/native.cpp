/*
 * Wraps the Windows API for the back end: UTF-8 and UTF-16 conversion, the user's languages, the
 * whole scale, fonts, colours and the components' window classes. Every component window shares
 * one window procedure. That procedure finds the window's TControl through the pointer given as
 * the creation parameter and kept in the window's user data. So RegisterClasses must run before
 * any component window is made, and each such window must be created with its TControl as that
 * parameter.
 */
#include "native.h"

#include <map>
#include <tuple>

#include "ui/scale.h"
#include "ui/tcomponent.h"

namespace veldamo::ui::native {

// Two passes: the first measures the length, the second converts into a string of that size; a
// failed measure gives length 0 and an empty result.
std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

// The same two passes as Widen, in the other direction.
std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

// A buffer holding "en-GB", NUL, NUL yields only en-GB; without the closing NUL the find gives
// npos and the loop stops after the last name.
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

int WholeScale(int dpi) { return WholeScaleFactor(dpi / 96.0); }

// Read once from the screen's vertical DPI; the fonts and boxes scaled by it keep that value for
// the run.
int Scale() {
  static const int scale = [] {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return WholeScale(dpi);
  }();
  return scale;
}

// A height of 10 at scale 3 asks for a character height of 30 pixels; the same face, height and
// italic always return the first handle made.
HFONT FontHandle(const TFont& font) {
  // The fonts live as long as the program; there are two.
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  const auto key = std::make_tuple(font.face, font.height, font.italic);
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  LOGFONTW logfont{};
  logfont.lfHeight = -font.height * Scale();  // negative: the character height
  logfont.lfWeight = FW_NORMAL;
  logfont.lfItalic = font.italic ? TRUE : FALSE;
  logfont.lfCharSet = SHIFTJIS_CHARSET;
  logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logfont.lfQuality = DEFAULT_QUALITY;
  logfont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  const std::wstring face = Widen(font.face);
  // Truncates long face names so that the zeroed last character stays as the terminator.
  face.copy(logfont.lfFaceName, LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&logfont);
  fonts.emplace(key, made);
  return made;
}

COLORREF ColorRef(TColor c) {
  // A TColor has the layout of a COLORREF.
  return c == clBtnFace ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(c);
}

namespace {

// Every component's window goes to its TControl, kept in the window's user
// data from the first message on.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // From WM_NCCREATE on, the creation parameter is kept, so later messages find the TControl;
  // messages before it go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Only a control whose handle is already this window gets messages; those sent while creation is
  // still running fall through to DefWindowProcW.
  if (control != nullptr && control->Handle() == window) {
    // A control answers by returning a value; no value leaves the message to DefWindowProcW.
    if (const auto result = control->Message(message, wparam, lparam)) return *result;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Register(const wchar_t* name, HBRUSH background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // No CS_DBLCLKS: the second press of a double click stays a press.
  window_class.lpfnWndProc = ControlProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  // A failed registration is not reported; creating a window of that class then fails.
  RegisterClassExW(&window_class);
}

}  // namespace

// Registers once per process; forms and panels are filled with the button face, while labels and
// images get no background brush and paint their own area.
void RegisterClasses() {
  static const bool registered = [] {
    // A system colour index plus one is how a class brush names that system colour.
    const auto face = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    Register(kFormClass, face);
    Register(kPanelClass, face);
    Register(kLabelClass, nullptr);
    Register(kImageClass, nullptr);
    return true;
  }();
  (void)registered;
}

}  // namespace veldamo::ui::native
