// Contract (ui/backend.h), ui/accessibility.h: what screen readers are told.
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

}  // namespace veldamo::ui::accessibility
