// VELDAMO: the panda puzzle.

#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "display_loss.h"
#include "puzzle/language.h"
#include "puzzle/translate.h"
#include "ui/embedded.h"
#include "ui/program.h"
#include "ui/window_system.h"

int main(int argc, char* argv[]) {
  using namespace veldamo::ui;
  // The player's language, as gettext picks it from the environment; the
  // original Japanese when it has no catalog.
  const std::string problem = veldamo::texts::UsePreferredLanguage(
      veldamo::texts::GettextLanguages([](const char* name) { return std::getenv(name); }),
      veldamo::texts::BuiltInCatalogs());
  if (!problem.empty()) std::cerr << "veldamo: " << problem << '\n';
  // --help and --version, and a wrong argument, are answered before any
  // display is needed.
  if (const auto code = AnswerCommandLine(argc, argv, std::cout, std::cerr)) return *code;
  DisplaySockets sockets;
  if (!PrepareWindowSystem(argc, argv, std::cerr, &sockets)) return 1;
  WatchForDisplayLoss(sockets);
  QApplication qt(argc, argv);
  DisplayConnected();
  // The application and its window end inside RunVeldamo, while Qt lives.
  return RunVeldamo(EmbeddedResources(), std::cerr);
}
