// The frame an X11 window manager will put around a window, learnt before
// the window is mapped, so that the window can be placed by its outer size
// from its very first showing.
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWindow;

namespace veldamo::ui {

// For a created, not yet mapped window on the xcb platform: the widths of
// the frame's left, top, right and bottom edges in device pixels. Asks the
// window manager (_NET_REQUEST_FRAME_EXTENTS) and waits up to `limit` for its
// answer in _NET_FRAME_EXTENTS. Zero margins when no window manager runs;
// nullopt when one runs but does not answer, or on any other platform.
std::optional<QMargins> ForecastFrame(const QWindow& window, std::chrono::milliseconds limit);

}  // namespace veldamo::ui
