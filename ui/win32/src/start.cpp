// What Win32 needs of the shared start.
#include "windows_api.h"
// After windows.h, which it needs.
#include <commctrl.h>

#include "ui/program.h"

namespace veldamo::ui {

void PrepareStart() {
  // The themed buttons of Common Controls 6, which the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

TIcon ProgramIcon(const ResourceBytes& resources) { return LoadIconResource(resources.icon); }

std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources) {
  return resources.picture;
}

}  // namespace veldamo::ui
