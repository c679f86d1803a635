// How far a tick source moves across a 50 ms sleep, for the tests of each
// platform's tick count.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

namespace veldamo::testing {

// Milliseconds the source advanced, modulo 2^32, across a sleep of at least
// 50 ms: about 50 for a working clock (more on a busy machine), 0 for one
// that stands still.
template <typename TickSource>
std::uint32_t TicksAcrossSleep(TickSource ticks) {
  const std::uint32_t before = ticks();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return static_cast<std::uint32_t>(ticks() - before);
}

}  // namespace veldamo::testing
