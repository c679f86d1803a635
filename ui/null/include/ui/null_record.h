// What the null back end's services and application were asked, for tests.
#pragma once

#include <cstdint>
#include <string>

namespace veldamo::ui::null {

struct Record {
  int alerts = 0;
  std::string decimal_separator = ".";  // what LocaleDecimalSeparator answers
  std::uint32_t tick = 0;               // what SystemTickCount answers
  int runs = 0;
  int terminations = 0;
  std::string title;
};

// The one record of the process; tests set and reset it.
Record& Recorded();

}  // namespace veldamo::ui::null
