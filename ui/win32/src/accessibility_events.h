// The window's events that the Win32 back end's accessibility follows,
// beside the contract's calls (ui/accessibility.h).
#pragma once

namespace veldamo::ui::accessibility {

// The window became active: it is ready to speak.
void WindowActivated();

// The system's screen-reader flag may have changed.
void ScreenReaderChanged();

}  // namespace veldamo::ui::accessibility
