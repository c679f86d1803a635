// The system's default alert sound, MessageBeep(0), for the win and the two
// remarks.
#pragma once

namespace veldamo::ui {

void Alert();

}  // namespace veldamo::ui
