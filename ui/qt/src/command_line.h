// The command line, read before any window or display is touched: the
// program's two options, the few of Qt's own it keeps, and a clear refusal
// of anything else.
#pragma once

#include <optional>
#include <ostream>

namespace veldamo::ui {

// "--help" writes a short usage and "--version" the program's name and
// version to `out`, and the first of the two on the line wins, whatever else
// is there: the exit code is then 0. Otherwise an argument that is not one
// of Qt's options listed in the usage (with its value) is refused: one line
// naming it and the usage line go to `errors`, and the exit code is 2.
// Returns nothing when the game should start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& errors);

}  // namespace veldamo::ui
