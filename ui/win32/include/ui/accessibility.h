// What a screen reader finds in the window. On Windows it reads the
// controls' window texts: the buttons' captions, and the labels, which keep
// theirs in their window text. The picture's parts, the announcements and
// keyboard play among the parts are not offered here yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

inline void MarkStatusArea(TControl* /*panel*/) {}
inline void OfferKeyboardPlay(TControl* /*image*/, TControl* /*after*/) {}
inline void PartsChanged(TControl* /*image*/, const std::vector<std::int32_t>& /*cells*/) {}
inline void Announce(TControl* /*status_area*/, const std::string& /*words*/) {}

}  // namespace veldamo::ui::accessibility
