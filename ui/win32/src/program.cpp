#include "ui/program.h"

#include <utility>

#include "native.h"
// After windows.h, which it needs.
#include <commctrl.h>
#include "picture/bmp.h"
#include "ui/form1.h"

namespace veldamo::ui {

bool StartVeldamo(TApplication& app, const ResourceBytes& resources, std::ostream& errors) {
  // The themed buttons of Common Controls 6, which the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  app.SetIcon(LoadIconResource(resources.icon));
  app.SetTitle(kApplicationTitle);
  picture::Decoded<picture::Surface> loaded = picture::LoadBmp(resources.picture);
  if (!loaded) {
    errors << "VELDAMO: the built-in picture cannot be loaded: " << loaded.error << '\n';
    return false;
  }
  app.CreateForm(Form1, std::move(*loaded.value), resources.cursor);
  return true;
}

}  // namespace veldamo::ui
