#include "ui/command_line.h"

#include <string_view>

#include "puzzle/translate.h"

namespace veldamo::ui {
namespace {

constexpr std::string_view kUsage = texts::N_(
    // TRANSLATORS: The text of veldamo --help in a terminal. Keep the
    // option names and the key names; the level names in brackets are the
    // window's own words. Room: 79 columns.
    "Usage: veldamo [--help | --version]\n"
    "\n"
    "VELDAMO is a panda puzzle game with a Japanese window. The panda is drawn\n"
    "in eleven parts; clicking a part changes the shade of that part and of\n"
    "the parts it touches. A start button scrambles the panda and starts a\n"
    "stopwatch: bring back the white head, body and tail, with everything\n"
    "else black, as fast as you can.\n"
    "\n"
    "Levels:\n"
    "  beginner (初級)  each part is black or white\n"
    "  advanced (上級)  each part is black, white or silver\n"
    "\n"
    "Keys:\n"
    "  Alt+A  start a beginner game\n"
    "  Alt+B  start an advanced game\n"
    "  Alt+X  quit\n"
    "  Tab    move among the three buttons; A, B and X alone then work too\n"
    "Any mouse button on a part of the panda clicks it.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n");

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      out << texts::Tr(kUsage);
      return 0;
    }
    if (arg == "--version") {
      out << "VELDAMO " VELDAMO_VERSION "\n";
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace veldamo::ui
