// The back end's tick count, on the platform the tests run on: it moves on
// with the time, never backwards.
#include <gtest/gtest.h>

#include "support/ticks.h"
#include "ui/label_game_port.h"

namespace veldamo {
namespace {

TEST(BackEndClock, TicksAdvanceAcrossASleep) {
  const std::uint32_t moved = testing::TicksAcrossSleep(ui::SystemTickCount);
  EXPECT_GE(moved, 40U);
  EXPECT_LT(moved, 60000U);  // a wrap backwards would read close to 2^32
}

}  // namespace
}  // namespace veldamo
