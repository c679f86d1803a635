// Contract (ui/backend.h), ui/cursors.h: TCursor, TIcon and StandardCursor.
// Cursors and icons on Qt: a QCursor and a QIcon, and the standard cursor
// shapes by cursor number.
#pragma once

#include <QCursor>
#include <QIcon>

namespace veldamo::ui {

using TCursor = QCursor;
using TIcon = QIcon;

// -1 no cursor, -2 down to -20 the predefined shapes, any other number the
// default arrow.
TCursor StandardCursor(int number);

}  // namespace veldamo::ui
