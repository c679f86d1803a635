// The status area is only marked on the control.
#pragma once

#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

inline void MarkStatusArea(TControl* panel) { panel->MarkStatusArea(); }

}  // namespace veldamo::ui::accessibility
