// The kept game between the page and the window: the page keeps the text in
// the tab's session storage and hands it back after a reload.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ui/form1.h"

namespace {

std::string& Text() {
  static std::string text;
  return text;
}

std::int64_t WallMs(double wall_ms) {
  return std::isfinite(wall_ms) ? static_cast<std::int64_t>(wall_ms) : 0;
}

}  // namespace

extern "C" {

// The game shown now as kept text at the page's wall-clock time (Date.now),
// valid until the next call; empty once the window is gone.
EMSCRIPTEN_KEEPALIVE const char* veldamo_web_keep(double wall_ms) {
  using veldamo::ui::Form1;
  Text() = Form1 != nullptr ? Form1->KeepGame(WallMs(wall_ms)) : std::string();
  return Text().c_str();
}

// Room for a kept text of `bytes` bytes with its NUL, which the page fills
// before calling veldamo_web_go_on.
EMSCRIPTEN_KEEPALIVE char* veldamo_web_kept_room(int bytes) {
  Text().assign(bytes > 0 ? static_cast<std::size_t>(bytes) : 1U, '\0');
  return Text().data();
}

// Goes on with the kept text in the room; 1 if it was a game of this
// version, else 0 and the window stays as it is. `back` is the same page
// coming back into view: its board and texts are the kept ones already, and
// only the stopwatch is set again, from the wall clock, which (unlike the
// page's tick count) also ran while the device slept.
EMSCRIPTEN_KEEPALIVE int veldamo_web_go_on(double wall_ms, int back) {
  using veldamo::ui::Form1;
  const std::string text(Text().c_str());
  return Form1 != nullptr && Form1->GoOnWith(text, WallMs(wall_ms), back != 0) ? 1 : 0;
}

}  // extern "C"
