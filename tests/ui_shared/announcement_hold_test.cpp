#include "ui/announcement_hold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldamo::ui {
namespace {

TEST(AnnouncementHold, TheLatestWordsWaitUntilTheWindowIsReady) {
  std::vector<std::string> spoken;
  AnnouncementHold hold([&spoken](const std::string& words) { spoken.push_back(words); });
  hold.Announce("start-up");
  hold.Announce("");  // nothing, and the start-up words still wait
  EXPECT_TRUE(spoken.empty());
  hold.Announce("later");
  hold.SetReady(true);
  EXPECT_EQ(spoken, std::vector<std::string>{"later"});
  hold.SetReady(true);  // nothing waits any more
  hold.Announce("a press");
  EXPECT_EQ(spoken, (std::vector<std::string>{"later", "a press"}));

  hold.SetReady(false);  // the window went inactive
  hold.Announce("while away");
  EXPECT_EQ(spoken.size(), 2U);
  hold.SetReady(true);
  EXPECT_EQ(spoken.back(), "while away");
  EXPECT_EQ(spoken.size(), 3U);
}

}  // namespace
}  // namespace veldamo::ui
