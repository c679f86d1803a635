// The desktop's alert sound, for the win and the two remarks.
#pragma once

#include <QStringView>

namespace veldamo::ui {

// How the alert reaches the desktop. On X11, XWayland included, the X bell,
// which the desktop turns into its alert sound. A native Wayland client has
// no bell to ring, so there the sound theme's "bell" event is played.
enum class AlertWay { kXBell, kSoundTheme };

AlertWay AlertWayFor(QStringView platform);

// Sounds the alert the way the running platform needs.
void Alert();
void Alert(AlertWay way);

}  // namespace veldamo::ui
