// The tick count on Linux: the boot-time clock, which keeps counting while
// the machine is suspended, so a game left over a suspend shows its true time.
#include <time.h>

#include <cstdint>

#include "puzzle/system.h"
#include "ui/services.h"

namespace veldamo::ui {

std::uint32_t SystemTickCount() {
  timespec now{};
  // Refused where the system has no such clock: then the steady clock.
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return SteadyTickCount();
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000U +
                  static_cast<std::uint64_t>(now.tv_nsec) / 1000000U;
  return static_cast<std::uint32_t>(ms);
}

}  // namespace veldamo::ui
