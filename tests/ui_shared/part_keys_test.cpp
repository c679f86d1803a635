#include "ui/part_keys.h"

#include <gtest/gtest.h>

namespace veldamo::ui {
namespace {

TEST(MovePart, GoesRoundTheCellsInOrder) {
  struct Case {
    std::int32_t from;
    PartKey key;
    std::int32_t want;
  };
  const Case cases[] = {
      {1, PartKey::kNext, 2},      {10, PartKey::kNext, 11},    {11, PartKey::kNext, 1},
      {2, PartKey::kPrevious, 1},  {1, PartKey::kPrevious, 11}, {6, PartKey::kFirst, 1},
      {6, PartKey::kLast, 11},     {0, PartKey::kNext, 1},      {12, PartKey::kPrevious, 1},
      {-5, PartKey::kLast, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovePart(c.from, c.key), c.want) << c.from << " " << static_cast<int>(c.key);
  }
}

}  // namespace
}  // namespace veldamo::ui
