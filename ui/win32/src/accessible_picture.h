// The picture as a Windows screen reader reads it: パンダ, with one simple
// child a part, in cell order, named with its shade (「左耳 黒」); a part's
// default action, 押す, presses it.
#pragma once

#include "accessible_object.h"

namespace veldamo::ui::native {

// The picture view's client object.
AccessibleObject* NewPictureAccessible(HWND image);

}  // namespace veldamo::ui::native
