// The screen's reserved cursor numbers: 0 the default arrow, -1 no cursor,
// -2 down to -20 the predefined shapes. Each back end keeps a table of its
// shapes for the predefined numbers, in this order:
//   -2 arrow, -3 cross, -4 I-beam, -5 size, -6 size NE-SW, -7 size N-S,
//   -8 size NW-SE, -9 size W-E, -10 up arrow, -11 hourglass, -12 drag,
//   -13 no drop, -14 horizontal split, -15 vertical split, -16 multiple drag,
//   -17 database wait, -18 no, -19 application starting, -20 help.
#pragma once

#include <cstddef>
#include <optional>

namespace veldamo::ui {

inline constexpr int kNoCursor = -1;
inline constexpr std::size_t kPredefinedCursorCount = 19;

// The place of a predefined shape's number in the back end's table (-2 at
// 0), or nothing for any other number.
constexpr std::optional<std::size_t> PredefinedCursorIndex(int number) {
  if (number > -2 || number < -20) return std::nullopt;
  return static_cast<std::size_t>(-2 - number);
}

}  // namespace veldamo::ui
