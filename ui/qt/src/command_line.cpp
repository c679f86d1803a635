#include "command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "puzzle/translate.h"

namespace veldamo::ui {
namespace {

// The help is written in English; the catalogs give it in the player's
// language (the original Japanese keeps it in English).
constexpr std::string_view kUsageLine = texts::N_(
    // TRANSLATORS: The first line of veldamo --help, and the line after an
    // error about a wrong argument. Keep the program and option names.
    "Usage: veldamo [--help | --version]\n");

constexpr std::string_view kAbout = texts::N_(
    // TRANSLATORS: The rest of veldamo --help in a terminal, after the usage
    // line. Keep the option names and the key names; the level names in
    // brackets are the window's own words. Room: 79 columns.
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
    "  --version  show the version and exit\n"
    "\n"
    "Qt's options that the program passes on (also with two dashes):\n"
    "  -platform NAME  the window system plugin, as QT_QPA_PLATFORM (xcb, wayland)\n"
    "  -display NAME   the X display to open, as DISPLAY\n"
    "  -plugin NAME    load one more Qt input plugin, as QT_QPA_GENERIC_PLUGINS\n"
    "  -session ID     the session manager's restore identifier\n"
    "\n"
    "Exit status: 0 when the window is closed; 1 when no display can be opened\n"
    "or the display goes away; 2 for a wrong argument.\n");

// Qt's options that the program keeps; each takes one value.
constexpr std::array<std::string_view, 4> kQtOptions = {"platform", "display", "plugin", "session"};

bool IsQtOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    arg.remove_prefix(2);
  } else if (arg.starts_with('-')) {
    arg.remove_prefix(1);
  } else {
    return false;
  }
  return std::find(kQtOptions.begin(), kQtOptions.end(), arg) != kQtOptions.end();
}

// Tells what is wrong with the line as getopt words it, then the usage line.
int Refuse(std::ostream& errors, std::string_view before, std::string_view arg,
           std::string_view after = "") {
  errors << "veldamo: " << before << " '" << arg << "'" << after << '\n' << texts::Tr(kUsageLine);
  return 2;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& errors) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      out << texts::Tr(kUsageLine) << texts::Tr(kAbout);
      return 0;
    }
    if (arg == "--version") {
      out << "VELDAMO " VELDAMO_VERSION "\n";
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (IsQtOption(arg)) {
      if (i + 1 == argc) return Refuse(errors, "option", arg, " requires an argument");
      ++i;  // its value
      continue;
    }
    if (arg.size() == 2 && arg[0] == '-' && arg[1] != '-') {
      return Refuse(errors, "invalid option --", arg.substr(1));
    }
    if (arg.starts_with('-') && arg.size() > 1) return Refuse(errors, "unrecognized option", arg);
    return Refuse(errors, "unexpected argument", arg);
  }
  return std::nullopt;
}

}  // namespace veldamo::ui
