#include "ui/cursors.h"

#include <array>

#include "ui/cursor_numbers.h"
#include "windows_api.h"

namespace veldamo::ui {

namespace {

// The predefined shapes, in the order of cursor_numbers.h, as the system's
// cursors.
const std::array<LPCWSTR, kPredefinedCursorCount> kPredefined = {
    IDC_ARROW,     // -2  arrow
    IDC_CROSS,     // -3  cross
    IDC_IBEAM,     // -4  I-beam
    IDC_SIZEALL,   // -5  size
    IDC_SIZENESW,  // -6  size NE-SW
    IDC_SIZENS,    // -7  size N-S
    IDC_SIZENWSE,  // -8  size NW-SE
    IDC_SIZEWE,    // -9  size W-E
    IDC_UPARROW,   // -10 up arrow
    IDC_WAIT,      // -11 hourglass
    IDC_ARROW,     // -12 drag
    IDC_NO,        // -13 no drop
    IDC_SIZEWE,    // -14 horizontal split
    IDC_SIZENS,    // -15 vertical split
    IDC_ARROW,     // -16 multiple drag
    IDC_WAIT,      // -17 database wait
    IDC_NO,        // -18 no
    IDC_APPSTARTING,  // -19 application starting
    IDC_HELP,      // -20 help
};

}  // namespace

TCursor StandardCursor(int number) {
  if (number == kNoCursor) return nullptr;
  if (const auto index = PredefinedCursorIndex(number)) return LoadCursorW(nullptr, kPredefined[*index]);
  return LoadCursorW(nullptr, IDC_ARROW);
}

}  // namespace veldamo::ui
