#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "puzzle/system.h"
#include "support/ticks.h"

namespace veldamo {
namespace {

TEST(Random32, SameSeedSameDrawsOnEveryPlatform) {
  // Reference values computed independently of this code; a change of
  // compiler or platform must not change them.
  Random32 rng(42);
  for (std::uint32_t e : {0xC2F57BD6U, 0x6B07C4A9U, 0x72B7B29BU, 0x44215383U}) {
    EXPECT_EQ(rng.Next(), e);
  }
  Random32 scramble(12345678);
  std::vector<std::int32_t> draws{scramble.Below(30)};
  for (int k = 0; k < 10; ++k) draws.push_back(scramble.Below(11));
  EXPECT_EQ(draws, (std::vector<std::int32_t>{15, 4, 6, 9, 4, 7, 0, 7, 6, 1, 0}));
  Random32 reseeded(7);
  reseeded.Seed(0);
  EXPECT_EQ(reseeded.Next(), 0xE823A24EU);
}

TEST(Random32, BelowStaysInRangeAndReachesEveryValue) {
  Random32 rng(86399999);
  for (std::int32_t n : {1, 11, 30, 1 << 30}) {
    std::vector<int> hits(static_cast<std::size_t>(std::min(n, 64)), 0);
    for (int k = 0; k < 5000; ++k) {
      const std::int32_t r = rng.Below(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      if (r < 64) ++hits[static_cast<std::size_t>(r)];
    }
    if (n <= 64) {
      for (int h : hits) EXPECT_GT(h, 0) << "n " << n;
    }
  }
  EXPECT_EQ(rng.Below(0), 0);
  EXPECT_EQ(rng.Below(-5), 0);
}

TEST(SystemClock, SeedIsMillisecondsSinceMidnightAndTicksAdvance) {
  EXPECT_LT(TimeOfDaySeed(), 86400000U);
  const std::uint32_t a = SteadyTickCount();
  const std::uint32_t b = SteadyTickCount();
  EXPECT_LT(b - a, 1000U);  // modulo 2^32: never runs backwards
}

// A clock that is refused or stands still reads 0 - 0 above; this one must
// have moved on across a sleep.
TEST(SystemClock, TicksAdvanceAcrossASleep) {
  EXPECT_GE(testing::TicksAcrossSleep(SteadyTickCount), 40U);
}

}  // namespace
}  // namespace veldamo
