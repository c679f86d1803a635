// The two options the program answers on the command line, before any
// window or display is touched.
#pragma once

#include <optional>
#include <ostream>

namespace veldamo::ui {

// "--help" writes a short usage and "--version" the program's name and
// version to `out`; the first of the two on the line wins. Returns the exit
// code then (0), or nothing when the game should start: every other argument
// is left to Qt or ignored.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);

}  // namespace veldamo::ui
