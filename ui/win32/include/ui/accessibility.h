// What a Windows screen reader finds in the window, through MSAA: the
// buttons and the window by their texts, each label as static text with its
// caption, and the picture as パンダ with one pressable part a child, named
// with its shade. Announcements are spoken from the status area without
// moving the focus. While a screen reader runs (the system's screen-reader
// flag), the picture joins the Tab cycle after the last button and the
// arrow keys move among its parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

// The panel whose window speaks the announcements.
void MarkStatusArea(TControl* panel);

// Lets the picture follow `after` in the Tab cycle while a screen reader
// runs; reads the system's flag now and again on each change.
void OfferKeyboardPlay(TControl* image, TControl* after);

// The given parts changed shade: a name change event each.
void PartsChanged(TControl* image, const std::vector<std::int32_t>& cells);

// Speaks the words (UTF-8) from the status area, once the window is ready
// (ui/announcement_hold.h).
void Announce(TControl* status_area, const std::string& words);

// The window became active: it is ready to speak.
void WindowActivated();

// The system's screen-reader flag may have changed.
void ScreenReaderChanged();

}  // namespace veldamo::ui::accessibility
