// VELDAMO: the panda puzzle, on Windows.

#include <sstream>

#include <objbase.h>

#include "desktop.h"
#include "puzzle/catalog.h"
#include "puzzle/translate.h"
#include "ui/embedded.h"
#include "ui/program.h"
#include "wide_text.h"
#include "windows_api.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  // The user's language, from the preferred UI languages; the original
  // Japanese when it has no catalog. A catalog that cannot be read leaves
  // the original in use and says why to a debugger.
  const std::string problem = veldamo::texts::UsePreferredLanguage(
      veldamo::ui::native::PreferredUiLanguages(), veldamo::texts::BuiltInCatalogs());
  if (!problem.empty()) {
    OutputDebugStringW(veldamo::ui::native::Widen("VELDAMO: " + problem + "\n").c_str());
  }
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
