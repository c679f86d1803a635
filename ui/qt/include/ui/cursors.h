// Cursors on Qt: a QCursor, and the standard shapes by cursor number.
#pragma once

#include <QCursor>

namespace veldamo::ui {

using TCursor = QCursor;

// -1 no cursor, -2 down to -20 the predefined shapes, any other number the
// default arrow.
TCursor StandardCursor(int number);

}  // namespace veldamo::ui
