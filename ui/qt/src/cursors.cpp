#include "ui/cursors.h"

#include <array>

#include "ui/cursor_numbers.h"

namespace veldamo::ui {

namespace {

// The predefined shapes, in the order of cursor_numbers.h.
constexpr std::array<Qt::CursorShape, kPredefinedCursorCount> kPredefined = {
    Qt::ArrowCursor,         // -2  arrow
    Qt::CrossCursor,         // -3  cross
    Qt::IBeamCursor,         // -4  I-beam
    Qt::SizeAllCursor,       // -5  size
    Qt::SizeBDiagCursor,     // -6  size NE-SW
    Qt::SizeVerCursor,       // -7  size N-S
    Qt::SizeFDiagCursor,     // -8  size NW-SE
    Qt::SizeHorCursor,       // -9  size W-E
    Qt::UpArrowCursor,       // -10 up arrow
    Qt::WaitCursor,          // -11 hourglass
    Qt::DragMoveCursor,      // -12 drag
    Qt::ForbiddenCursor,     // -13 no drop
    Qt::SplitHCursor,        // -14 horizontal split
    Qt::SplitVCursor,        // -15 vertical split
    Qt::DragCopyCursor,      // -16 multiple drag
    Qt::WaitCursor,          // -17 database wait
    Qt::ForbiddenCursor,     // -18 no
    Qt::BusyCursor,          // -19 application starting
    Qt::WhatsThisCursor,     // -20 help
};

}  // namespace

TCursor StandardCursor(int number) {
  if (number == kNoCursor) return QCursor(Qt::BlankCursor);
  if (const auto index = PredefinedCursorIndex(number)) return QCursor(kPredefined[*index]);
  return QCursor(Qt::ArrowCursor);
}

}  // namespace veldamo::ui
