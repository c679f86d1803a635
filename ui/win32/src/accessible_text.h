// Texts as a Windows screen reader reads them: a label as static text with
// its caption, and the latest announcement as an alert.
#pragma once

#include <string>

#include "accessible_object.h"

namespace veldamo::ui::native {

// A label's client object: static text named with its caption.
AccessibleObject* NewTextAccessible(HWND label, std::wstring text);
// The latest announcement's words as an alert, for the screen readers that
// take an alert event as something to speak.
AccessibleObject* NewAlertAccessible(HWND area, std::wstring words);

}  // namespace veldamo::ui::native
