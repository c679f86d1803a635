// Contract (ui/backend.h), ui/accessibility.h: what screen readers are told.
// With no screen reader, it is kept in the null record (ui/null_record.h),
// the words through the shared hold, ready while the record's window_ready
// is set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

void MarkStatusArea(TControl* panel);
void OfferKeyboardPlay(TControl* image, TControl* after);
void PartsChanged(TControl* image, const std::vector<std::int32_t>& cells);
void Announce(TControl* status_area, const std::string& words);

}  // namespace veldamo::ui::accessibility
