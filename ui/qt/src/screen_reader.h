// Whether a screen reader runs: the session's accessibility status
// (org.a11y.Status ScreenReaderEnabled on the session bus), read at start
// and followed as it changes.
#pragma once

namespace veldamo::ui {

class TImage;

// Turns the picture's keyboard play on while a screen reader runs, off
// otherwise. Without a session bus it stays off.
void WatchScreenReader(TImage* image);

// The view's property that is true once the first answer is in.
inline constexpr char kScreenReaderKnown[] = "veldamoScreenReaderKnown";

}  // namespace veldamo::ui
