// What a screen reader would be told is kept in the null record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/null_record.h"
#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

inline void MarkStatusArea(TControl* panel) { panel->MarkStatusArea(); }

inline void OfferKeyboardPlay(TControl* /*image*/, TControl* after) {
  null::Recorded().keyboard_play_after = after->Name();
}

inline void PartsChanged(TControl* /*image*/, const std::vector<std::int32_t>& cells) {
  null::Recorded().parts_changed.push_back(cells);
}

inline void Announce(TControl* /*status_area*/, const std::string& words) {
  null::Recorded().announced.push_back(words);
}

}  // namespace veldamo::ui::accessibility
