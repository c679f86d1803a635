// The contract's screen-reader calls (ui/backend.h): what a screen reader
// would be told is kept in the null record, the words through the shared
// hold, ready while the record's window_ready is set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/null_record.h"
#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

void MarkStatusArea(TControl* panel);

inline void OfferKeyboardPlay(TControl* /*image*/, TControl* after) {
  null::Recorded().keyboard_play_after = after->Name();
}

inline void PartsChanged(TControl* /*image*/, const std::vector<std::int32_t>& cells) {
  null::Recorded().parts_changed.push_back(cells);
}

void Announce(TControl* status_area, const std::string& words);

// The window is ready to speak, or no longer: follows the record's
// window_ready.
void WindowReadyChanged();

}  // namespace veldamo::ui::accessibility
