// VELDAMO: the panda puzzle, on Windows.

#include <sstream>

#include "native.h"
#include "ui/embedded.h"
#include "ui/program.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  std::ostringstream errors;
  const int status = veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), errors);
  // A program without a console tells why it could not start in a box.
  if (status != 0) {
    MessageBoxW(nullptr, veldamo::ui::native::Widen(errors.str()).c_str(), L"VELDAMO",
                MB_OK | MB_ICONERROR);
  }
  return status;
}
