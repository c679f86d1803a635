/*
 * Keeps per-number cursor overrides in the first TScreen made, which Screen and ScreenCursor reach
 * globally. A number with no override falls back to StandardCursor.
 */
#include "ui/tscreen.h"

#include <utility>

namespace veldamo::ui {

namespace {
TScreen* g_screen = nullptr;
}

TScreen::TScreen() {
  if (g_screen == nullptr) g_screen = this;
}

TScreen::~TScreen() {
  if (g_screen == this) g_screen = nullptr;
}

TScreen* Screen() { return g_screen; }

TCursor ScreenCursor(int number) {
  return g_screen != nullptr ? g_screen->Cursor(number) : StandardCursor(number);
}

// Passing no cursor removes the override, so Cursor returns the standard shape again.
void TScreen::SetCursor(int number, std::optional<TCursor> cursor) {
  if (cursor) {
    cursors_.insert_or_assign(number, std::move(*cursor));
  } else {
    cursors_.erase(number);
  }
}

TCursor TScreen::Cursor(int number) const {
  if (const auto it = cursors_.find(number); it != cursors_.end()) return it->second;
  return StandardCursor(number);
}

}  // namespace veldamo::ui
