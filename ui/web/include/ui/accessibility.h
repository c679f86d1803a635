// Contract (ui/backend.h), ui/accessibility.h: what screen readers are told.
// Screen readers in the page: the status area holds a live region that
// speaks the announcements; the picture's parts are buttons named with
// their shades, out of the Tab order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/tcomponent.h"

namespace veldamo::ui {
class TImage;
}

namespace veldamo::ui::accessibility {

void MarkStatusArea(TControl* panel);
// The parts are reachable in a screen reader's browse mode already; they
// never join the Tab order.
inline void OfferKeyboardPlay(TImage* /*image*/, TControl* /*after*/) {}
void PartsChanged(TImage* image, const std::vector<std::int32_t>& cells);
void Announce(TControl* status_area, const std::string& words);

}  // namespace veldamo::ui::accessibility
