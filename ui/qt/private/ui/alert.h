// The desktop's alert sound, for the win and the two remarks.
#pragma once

#include <QStringView>

#include "ui/services.h"

namespace veldamo::ui {

// How the alert reaches the desktop. On X11, XWayland included, the X bell,
// which the desktop turns into its alert sound. A native Wayland client has
// no bell to ring, so there the sound theme's "bell" event is played.
enum class AlertWay { kXBell, kSoundTheme };

AlertWay AlertWayFor(QStringView platform);

// Alert() sounds it the way the running platform needs; this, one way.
void Alert(AlertWay way);

}  // namespace veldamo::ui
