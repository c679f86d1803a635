// The browser back end's services: the alert, the decimal separator and the
// tick count.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>

#include "page.h"
#include "ui/services.h"

namespace veldamo::ui {

void Alert() { veldamo_page_alert(); }

std::string LocaleDecimalSeparator() {
  std::array<char, 16> separator{};
  veldamo_page_decimal_separator(separator.data(), static_cast<int>(separator.size()));
  return separator.data();
}

// The page's monotonic clock (performance.now), from the page's start.
std::uint32_t SystemTickCount() {
  const double ms = std::floor(emscripten_get_now());
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

}  // namespace veldamo::ui
