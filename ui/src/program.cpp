#include "ui/program.h"

#include <utility>

#include "picture/bmp.h"
#include "ui/form1.h"

namespace veldamo::ui {

bool StartVeldamo(TApplication& app, const ResourceBytes& resources,
                  const std::function<void(std::string_view)>& tell_error) {
  PrepareStart();
  app.SetIcon(ProgramIcon(resources));
  app.SetTitle(kApplicationTitle);
  picture::Decoded<picture::Surface> loaded = picture::LoadBmp(PictureBytes(resources));
  if (!loaded) {
    tell_error("VELDAMO: the built-in picture cannot be loaded: " + loaded.error + '\n');
    return false;
  }
  app.CreateForm(Form1, std::move(*loaded.value), resources.cursor);
  return true;
}

}  // namespace veldamo::ui
