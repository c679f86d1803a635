// Speaks words to a Windows screen reader without moving the focus. Where
// the system has UI Automation notifications (Windows 10 version 1709 on;
// Narrator, NVDA and JAWS speak them), the status area raises one;
// otherwise it raises an MSAA alert event whose object carries the words
// (NVDA speaks alerts; Narrator hears MSAA events through UI Automation).
#pragma once

#include <optional>
#include <string>

#include "windows_api.h"

namespace veldamo::ui::native {

// The object id under which the status area answers WM_GETOBJECT with the
// latest words as an alert (a server's own ids are positive).
inline constexpr LONG kAlertObjectId = 1;

// The window of the status area, which alone answers for the alert object.
void SetStatusArea(HWND area);

void Speak(HWND area, const std::wstring& words);

// Whether announcements go as UI Automation notifications on this system.
bool SpeaksThroughUiAutomation();

// The answer to WM_GETOBJECT for the alert object of `area`, if asked.
std::optional<LRESULT> AlertObject(HWND area, WPARAM wparam, LPARAM lparam);

}  // namespace veldamo::ui::native
