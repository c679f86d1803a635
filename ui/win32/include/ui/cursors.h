// Contract (ui/backend.h), ui/cursors.h: TCursor, TIcon and StandardCursor.
// Cursors and icons on Win32: their handles, and the standard cursor
// shapes by cursor number. The program's cursors come from LoadCursorA and are shared: the
// system frees them.
#pragma once

struct HICON__;

namespace veldamo::ui {

using TCursor = HICON__*;
using TIcon = HICON__*;

// Null for -1 (no cursor), the system's shapes for -2 down to -20, and the
// default arrow for any other number.
TCursor StandardCursor(int number);

}  // namespace veldamo::ui
