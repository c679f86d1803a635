// VELDAMO: the panda puzzle, on Windows.

#include <sstream>

#include <objbase.h>

#include "ui/embedded.h"
#include "ui/program.h"
#include "wide_text.h"
#include "windows_api.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  // COM on this thread: screen readers' objects are handed over through it.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::ostringstream errors;
  const int status = veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), errors);
  if (SUCCEEDED(com)) CoUninitialize();
  // A program without a console tells why it could not start in a box.
  if (status != 0) {
    MessageBoxW(nullptr, veldamo::ui::native::Widen(errors.str()).c_str(), L"VELDAMO",
                MB_OK | MB_ICONERROR);
  }
  return status;
}
