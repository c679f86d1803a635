#include "ui/program.h"

#include <memory>
#include <utility>

#include "picture/bmp.h"
#include "ui/form1.h"

namespace veldamo::ui {

namespace {

std::unique_ptr<TApplication>& Live() {
  static std::unique_ptr<TApplication> app;
  return app;
}

}  // namespace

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

int RunVeldamo(const ResourceBytes& resources,
               const std::function<void(std::string_view)>& tell_error) {
  Live() = std::make_unique<TApplication>();
  if (!StartVeldamo(*Live(), resources, tell_error)) {
    Live().reset();
    return 1;
  }
  const std::optional<int> code = Live()->Run();
  // The platform runs the loop: the application and its window live on.
  if (!code) return 0;
  Live().reset();
  return *code;
}

TApplication* LiveApplication() { return Live().get(); }

void ReleaseApplication() { Live().reset(); }

}  // namespace veldamo::ui
