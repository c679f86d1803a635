// What a screen reader finds in the window. On Windows it reads the
// controls' window texts: the buttons' captions, and the labels, which keep
// theirs in their window text. Nothing needs marking.
#pragma once

#include "ui/tcomponent.h"

namespace veldamo::ui::accessibility {

inline void MarkStatusArea(TControl* /*panel*/) {}

}  // namespace veldamo::ui::accessibility
