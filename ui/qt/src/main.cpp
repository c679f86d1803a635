// VELDAMO: the panda puzzle.

#include <QApplication>

#include <iostream>

#include "ui/command_line.h"
#include "ui/embedded.h"
#include "ui/program.h"
#include "ui/window_system.h"

int main(int argc, char* argv[]) {
  if (const auto code = veldamo::ui::AnswerCommandLine(argc, argv, std::cout)) return *code;
  if (!veldamo::ui::PrepareWindowSystem(argc, argv, std::cerr)) return 1;
  // Qt takes its own platform options; the program itself reads no others
  // (--help and --version are answered first, before any display is needed).
  QApplication qt(argc, argv);
  return veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), std::cerr);
}
