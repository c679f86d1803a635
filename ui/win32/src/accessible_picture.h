// The picture as a Windows screen reader reads it: パンダ, with one simple
// child a part, in cell order, named with its shade (「左耳 黒」); a part's
// default action, 押す, presses it. Labels read as static text with their
// captions, and the announcements as an alert.
#pragma once

#include <string>

#include "accessible_object.h"

namespace veldamo::ui::native {

// The picture view's client object.
AccessibleObject* NewPictureAccessible(HWND image);
// A label's client object: static text named with its caption.
AccessibleObject* NewTextAccessible(HWND label, std::wstring text);
// The latest announcement's words as an alert, for the screen readers that
// take an alert event as something to speak.
AccessibleObject* NewAlertAccessible(HWND area, std::wstring words);

}  // namespace veldamo::ui::native
