// What the null back end's services, application and accessibility were
// asked, for the tests: not part of the contract.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veldamo::ui::null {

struct Record {
  int alerts = 0;
  std::string decimal_separator = ".";  // what LocaleDecimalSeparator answers
  std::uint32_t tick = 0;               // what SystemTickCount answers
  int runs = 0;
  int terminations = 0;
  std::string title;
  // What a screen reader was told: each announcement's words, each list of
  // parts whose shade changed, and the control the picture follows in
  // keyboard play.
  std::vector<std::string> announced;
  // Whether the window is ready to speak (WindowReadyChanged tells the hold
  // of a change).
  bool window_ready = true;
  std::vector<std::vector<std::int32_t>> parts_changed;
  std::string keyboard_play_after;
};

// The one record of the process; tests set and reset it.
Record& Recorded();

// The record's window_ready changed: waiting words are spoken once it is set.
void WindowReadyChanged();

}  // namespace veldamo::ui::null
