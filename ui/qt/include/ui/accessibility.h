// Contract (ui/backend.h), ui/accessibility.h: what screen readers are told.
// Through AT-SPI, a screen reader finds the window as a frame, each label as
// static text, the status panel as a status bar that speaks the
// announcements, and the picture as the panda with one pressable object per
// part, named with its shade. While a screen reader runs, the picture
// also takes the focus after the last button and the arrow keys move among
// its parts; otherwise no control but the buttons gains focus or input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace veldamo::ui {
class TImage;
}

namespace veldamo::ui::accessibility {

// Marks a panel as the window's status area (a status bar to a screen reader).
void MarkStatusArea(QWidget* panel);

// The given parts of the picture changed shade: one name change each.
void PartsChanged(TImage* image, const std::vector<std::int32_t>& cells);

// Speaks the words without moving the focus, through the status area, once
// the window is ready (ui/announcement_hold.h).
void Announce(QWidget* status_area, const std::string& words);

// Lets the picture join the focus chain after `after` while a screen reader
// runs (the session's accessibility status, watched live).
void OfferKeyboardPlay(TImage* image, QWidget* after);

}  // namespace veldamo::ui::accessibility
