// VELDAMO: the panda puzzle.

#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "puzzle/language.h"
#include "puzzle/translate.h"

#include "ui/command_line.h"
#include "ui/embedded.h"
#include "ui/program.h"
#include "ui/window_system.h"

int main(int argc, char* argv[]) {
  // The player's language, as gettext picks it from the environment; the
  // original Japanese when it has no catalog.
  const std::string problem = veldamo::texts::UsePreferredLanguage(
      veldamo::texts::GettextLanguages([](const char* name) { return std::getenv(name); }),
      veldamo::texts::BuiltInCatalogs());
  if (!problem.empty()) std::cerr << "VELDAMO: " << problem << '\n';
  if (const auto code = veldamo::ui::AnswerCommandLine(argc, argv, std::cout)) return *code;
  if (!veldamo::ui::PrepareWindowSystem(argc, argv, std::cerr)) return 1;
  // Qt takes its own platform options; the program itself reads no others
  // (--help and --version are answered first, before any display is needed).
  QApplication qt(argc, argv);
  return veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), std::cerr);
}
