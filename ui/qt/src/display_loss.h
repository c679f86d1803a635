// The display going away, at any moment of the run: the user logs out, the
// X server or the Wayland compositor quits. Qt then ends the process itself
// (exit(1) for X11, its fatal error otherwise); here that end becomes one
// line and exit status 1, with nothing torn down behind Qt's back.
#pragma once

#include "ui/window_system.h"

namespace veldamo::ui {

// Installs the watch on Qt's messages, on Xlib's end of a broken connection,
// and on a crash inside the toolkit once its display is gone (Qt's xcb
// plugin reads replies that never came when the server dies while it sets
// up its screens). `sockets` tell where the display listens, to know
// whether it is gone. Call before the QApplication is made.
void WatchForDisplayLoss(const DisplaySockets& sockets);
// The QApplication is made, so the display has answered: from now on Qt's
// fatal error means the display was lost, not that it never came.
void DisplayConnected();

}  // namespace veldamo::ui
