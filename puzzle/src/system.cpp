/*
 * Time sources and a small seeded random generator. SteadyTickCount gives a millisecond count for
 * measuring intervals, TimeOfDaySeed gives a seed, and Random32 draws 32-bit values and unbiased
 * values below a bound.
 */
#include "puzzle/system.h"

#include <chrono>

namespace veldamo {

std::uint32_t SteadyTickCount() {
  using namespace std::chrono;
  static_assert(steady_clock::is_steady);
  const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Two's complement wrap: an epoch after the present still counts upwards.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

std::uint32_t TimeOfDaySeed() {
  using namespace std::chrono;
  const auto now = time_point_cast<milliseconds>(system_clock::now());
  // Milliseconds since midnight of the system clock's day, 0 to 86,399,999, which fits in 32 bits.
  const auto since_midnight = now - floor<days>(now);
  return static_cast<std::uint32_t>(since_midnight.count());
}

Random32::Random32(std::uint64_t seed) { Seed(seed); }

// Steps once before and once after adding the seed, so the seed is mixed into the state before any
// value is drawn.
void Random32::Seed(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Random32::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  // Output comes from the old state: a xorshift of its high bits, rotated by its top five bits;
  // masking with 31 keeps a rotation of 0 from shifting by 32.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

std::int32_t Random32::Below(std::int32_t n) {
  if (n <= 0) return 0;
  const auto bound = static_cast<std::uint32_t>(n);
  // Reject the low values that would make some results more likely.
  const std::uint32_t threshold = (0U - bound) % bound;
  for (;;) {
    const std::uint32_t r = Next();
    if (r >= threshold) return static_cast<std::int32_t>(r % bound);
  }
}

}  // namespace veldamo
