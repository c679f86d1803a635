/*
 * Checks the kept-game text format. WriteKeptGame and ReadKeptGame must round-trip, and the reader
 * must refuse damaged, unsigned, inconsistent or malformed texts. It also checks how
 * StopwatchOnReturn adds the time away, and that GoOnWith and KeepGame carry a game and its
 * stopwatch across a keep. Texts the tests alter are signed again with Signed, so each refused row
 * fails for its named reason and not for a stale check line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fakes.h"
#include "puzzle/kept_game.h"
#include "puzzle/texts.h"

namespace veldamo {
namespace {

using testing::EventLog;
using testing::RecordingPainter;
using testing::ScriptedPort;

// The check line a kept game ends with, for texts the tests change on
// purpose and sign again (FNV-1a, 32 bits).
std::string Signed(const std::string& body) {
  // FNV-1a over the body's bytes: start from the 32-bit offset basis, then xor in each byte and
  // multiply by the prime, wrapping modulo 2^32. The cast to uint8_t makes UTF-8 bytes above 127
  // enter as 128..255 instead of as sign-extended values.
  std::uint32_t hash = 2166136261U;
  for (const char c : body) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619U;
  }
  char check[16];
  // Eight lowercase hex digits plus the terminator fit the 16-byte buffer.
  std::snprintf(check, sizeof check, "%08x", hash);
  return body + "check " + check + "\n";
}

// An advanced game 12345 ms in, with one shade digit per cell 1..11. Inside the status, the two
// characters backslash and n stand for a line break.
const std::string kRunning =
    "VELDAMO kept game 1\nlevel 1\nshades 01201001002\nrunning 1\nstopwatch 12345\n"
    "kept-at 1765620000000\nstatus 陰陽の気が乱れている\\nこのままではパンダが\\n死んでしまう\n";
// A beginner board in the proper pattern with no game running, so stopwatch and kept-at are 0. The
// win text keeps its comma separator.
const std::string kWon =
    "VELDAMO kept game 1\nlevel 0\nshades 00100100001\nrunning 0\nstopwatch 0\n"
    "kept-at 0\nstatus おめでとうございます！\\nパンダは元に戻りました\\n所要時間[ 83,5 秒]\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Replaces the first match only. If from is absent, replace gets npos and throws
  // std::out_of_range, so every use must name text that is present.
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(KeptGame, ReadsWhatWasWritten) {
  KeptGame kept;
  kept.level = kAdvanced;
  for (std::int32_t i = 1; i <= kCellCount; ++i) kept.shades[i] = i % 3;
  kept.running = true;
  kept.stopwatch_ms = 4294967295U;
  kept.kept_at_ms = 1765620000123;
  kept.status = std::string(texts::kRestorePlease);
  const std::string text = WriteKeptGame(kept);
  EXPECT_EQ(ReadKeptGame(text), kept);

  const auto running = ReadKeptGame(Signed(kRunning));
  ASSERT_TRUE(running);
  EXPECT_EQ(running->level, kAdvanced);
  // Digit k of the shades line is cell k, so the third and eleventh digits of 01201001002, both 2,
  // land here.
  EXPECT_EQ(running->shades[3], 2);
  EXPECT_EQ(running->shades[11], 2);
  EXPECT_TRUE(running->running);
  EXPECT_EQ(running->stopwatch_ms, 12345U);
  EXPECT_EQ(running->status, texts::kMixed);
  // Writing what was read reproduces the signed text byte for byte, check line included.
  EXPECT_EQ(WriteKeptGame(*running), Signed(kRunning));

  const auto won = ReadKeptGame(Signed(kWon));
  ASSERT_TRUE(won);
  EXPECT_EQ(won->status, texts::WinText("83,5"));
}

std::string WithoutLastLineEnd(std::string text) {
  text.pop_back();
  return text;
}

std::string WithCarriageReturns(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

struct RefusedCase {
  const char* name;
  std::string text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class KeptGameRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(KeptGameRefused, ReadsAsNothing) { EXPECT_FALSE(ReadKeptGame(GetParam().text)); }

// Each row breaks one rule. A cut, unsigned or wrongly checked text is refused (check 0 makes nine
// digits). So are carriage returns, an unknown level, and silver shades at beginner. So are a
// wrong shade count or character, and a stopwatch past 2^32 - 1, negative or with a leading zero.
// So are a stopwatch or negative kept-at without a game, and fields moved, missing or added. So is
// a status the game would not show in that state, or a malformed win time or escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeptGameRefused,
    ::testing::Values(
        RefusedCase{"Empty", ""},
        RefusedCase{"CutInTheMiddle", Signed(kRunning).substr(0, 60)},
        RefusedCase{"CutBeforeTheLastLineEnd", WithoutLastLineEnd(Signed(kRunning))},
        RefusedCase{"CheckLineAlone", Signed("")},
        RefusedCase{"AnotherVersion", Signed(Replaced(kRunning, "game 1", "game 2"))},
        RefusedCase{"EditedByHandUnsigned", Replaced(Signed(kRunning), "shades 012", "shades 000")},
        RefusedCase{"WrongCheck", Replaced(Signed(kRunning), "check ", "check 0")},
        RefusedCase{"CarriageReturns", Signed(WithCarriageReturns(kRunning))},
        RefusedCase{"UnknownLevel", Signed(Replaced(kRunning, "level 1", "level 2"))},
        RefusedCase{"SilverAtBeginnerLevel", Signed(Replaced(kRunning, "level 1", "level 0"))},
        RefusedCase{"TenShades", Signed(Replaced(kRunning, "01201001002", "0120100100"))},
        RefusedCase{"ShadeNotADigit", Signed(Replaced(kRunning, "01201001002", "0120100100x"))},
        RefusedCase{"RunningNeitherZeroNorOne", Signed(Replaced(kRunning, "running 1", "running yes"))},
        RefusedCase{"StopwatchPastTickRange", Signed(Replaced(kRunning, "12345", "4294967296"))},
        RefusedCase{"StopwatchNegative", Signed(Replaced(kRunning, "12345", "-1"))},
        RefusedCase{"StopwatchLeadingZero", Signed(Replaced(kRunning, "12345", "012345"))},
        RefusedCase{"StopwatchWithoutAGame", Signed(Replaced(kWon, "stopwatch 0", "stopwatch 5"))},
        RefusedCase{"KeptAtNegative", Signed(Replaced(kRunning, "1765620000000", "-1765620000000"))},
        RefusedCase{"FieldsOutOfOrder", Signed(Replaced(kRunning, "level 1\nshades 01201001002",
                                                        "shades 01201001002\nlevel 1"))},
        RefusedCase{"LineMissing", Signed(Replaced(kRunning, "running 1\n", ""))},
        RefusedCase{"LineAdded", Signed(kRunning + "extra 1\n")},
        RefusedCase{"StatusNotTheGames", Signed(Replaced(kRunning, "死んでしまう", "生きている"))},
        RefusedCase{"GreetingWhileRunning",
                    Signed(Replaced(kRunning, "陰陽の気が乱れている\\nこのままではパンダが\\n死んでしまう",
                                    "陰極まれば陽に転じ\\n 陽極まれば陰に転ず\\n  陰陽和して大極に至る"))},
        RefusedCase{"RemarkWithoutAGame",
                    Signed(Replaced(kWon, "おめでとうございます！\\nパンダは元に戻りました\\n所要時間[ 83,5 秒]",
                                    "これじゃ、ただのクマだよ"))},
        RefusedCase{"WinTimeWithoutDecimal", Signed(Replaced(kWon, "83,5", "83"))},
        RefusedCase{"WinTimeWithoutSeconds", Signed(Replaced(kWon, "83,5", ",5"))},
        RefusedCase{"WinTimeSeparatorTooLong", Signed(Replaced(kWon, "83,5", "83abcde5"))},
        RefusedCase{"UnknownEscape", Signed(Replaced(kRunning, "\\nこのまま", "\\tこのまま"))}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

struct ReturnCase {
  const char* name;
  bool running;
  std::uint32_t stopwatch_ms;
  std::int64_t kept_at_ms;
  std::int64_t now_ms;
  std::uint32_t expected;
};

class StopwatchOnReturnCases : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(StopwatchOnReturnCases, CountsTheTimeAway) {
  const ReturnCase& c = GetParam();
  KeptGame kept;
  kept.running = c.running;
  kept.stopwatch_ms = c.stopwatch_ms;
  kept.kept_at_ms = c.kept_at_ms;
  EXPECT_EQ(StopwatchOnReturn(kept, c.now_ms), c.expected);
}

// AwayAMinute: 5000 + (1060000 - 1000000) = 65000. A clock set back adds nothing, and a stopped
// game reads 0. Sums stop at 4294967295: 4294967290 + 5 reaches it exactly, and + 50 is held
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopwatchOnReturnCases,
    ::testing::Values(ReturnCase{"AwayAMinute", true, 5000, 1000000, 1060000, 65000},
                      ReturnCase{"BackAtOnce", true, 5000, 1000000, 1000000, 5000},
                      ReturnCase{"ClockSetBack", true, 5000, 1000000, 900000, 5000},
                      ReturnCase{"NoGame", false, 0, 1000000, 1060000, 0},
                      ReturnCase{"AwayForYears", true, 5000, 0, 200000000000LL, 4294967295U},
                      ReturnCase{"JustBelowTheTop", true, 4294967290U, 0, 5, 4294967295U},
                      ReturnCase{"OverTheTop", true, 4294967290U, 0, 50, 4294967295U}),
    [](const ::testing::TestParamInfo<ReturnCase>& param) { return std::string(param.param.name); });

TEST(KeptGame, GoesOnWhereItWasAndTheWinCountsTheTimeAway) {
  // An advanced game one press on the left ear short of the proper pattern,
  // kept 12.0 s into it and taken up 30.0 s later in another page, whose
  // tick count started afresh.
  EventLog log;
  RecordingPainter painter(log);
  ScriptedPort port(log);
  GameState state;
  // Against the proper pattern 00100100001, only cell 1 (2, painted silver, for black) and cell 3
  // (0, painted black, for white) differ.
  const auto kept = ReadKeptGame(Signed(
      "VELDAMO kept game 1\nlevel 1\nshades 20000100001\nrunning 1\nstopwatch 12000\n"
      "kept-at 1000000\nstatus このパンダを\\n元に戻してください\n"));
  ASSERT_TRUE(kept);
  // The new page's tick count reads 700. The stopwatch resumes at 12000 + (1030000 - 1000000) =
  // 42000 ms.
  port.tick = 700;
  GoOnWith(state, painter, port, *kept, 1030000);
  EXPECT_EQ(testing::Shades(state), (std::vector<std::int32_t>{2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(state.Level, kAdvanced);
  EXPECT_TRUE(state.GameRunning);
  // The proper pattern, then the kept shades that differ from it, shown as
  // one update; then the texts.
  const EventLog paints(log.begin() + 12, log.begin() + 15);
  EXPECT_EQ(paints, (EventLog{"F1s", "F3b", "R"}));
  EXPECT_EQ(log.front(), "L:" + std::string(texts::kLevelAdvanced));
  EXPECT_EQ(log.back(), "S:" + std::string(texts::kRestorePlease));
  EXPECT_EQ(port.level_text, texts::kLevelAdvanced);
  EXPECT_EQ(port.status_text, texts::kRestorePlease);

  port.tick = 2200;  // 1.5 s more
  // This press restores the board and wins: 42000 + 1500 = 43500 ms shows 43.5.
  PressCell(state, painter, port, 1);
  EXPECT_FALSE(state.GameRunning);
  EXPECT_EQ(port.status_text, texts::WinText("43.5"));
}

TEST(KeptGame, KeepsTheStopwatchReadingAndNothingWithoutAGame) {
  EventLog log;
  RecordingPainter painter(log);
  ScriptedPort port(log);
  GameState state;
  PandaInit(state, painter);
  const std::string greeting(texts::kGreeting);
  // With no game running the kept stopwatch is 0 whatever the tick, and a greeting status still
  // reads back.
  EXPECT_EQ(KeepGame(state, greeting, 5000, 77).stopwatch_ms, 0U);
  EXPECT_TRUE(ReadKeptGame(WriteKeptGame(KeepGame(state, greeting, 5000, 77))));
  port.tick = 4294967000U;  // the tick count wraps during the game
  StartGame(state, painter, port, 2);
  const KeptGame kept = KeepGame(state, port.status_text, 1000, 77);
  EXPECT_TRUE(kept.running);
  // Start read the tick 4294967000, so at tick 1000 the reading is 1000 - 4294967000 modulo 2^32 =
  // 1296 ms.
  EXPECT_EQ(kept.stopwatch_ms, 1296U);
  EXPECT_EQ(kept.level, kAdvanced);
  EXPECT_EQ(ReadKeptGame(WriteKeptGame(kept)), kept);
}

}  // namespace
}  // namespace veldamo
