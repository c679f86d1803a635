// Contract (ui/backend.h), ui/cursors.h: TCursor, TIcon and StandardCursor.
// Cursors and icons with no window system: named by what they show.
#pragma once

#include <string>

namespace veldamo::ui {

struct TCursor {
  std::string shape;  // "arrow", "none", "predefined N" (N = -2..-20) or "custom"
  friend bool operator==(const TCursor&, const TCursor&) = default;
};

struct TIcon {
  std::string name;  // empty: the system's default
};

TCursor StandardCursor(int number);

}  // namespace veldamo::ui
