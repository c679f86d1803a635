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
  // The application lives in this frame while a desktop loop runs, so that it
  // and its windows end here, before the toolkit does, and never among the
  // static objects that exit() destroys.
  auto app = std::make_unique<TApplication>();
  if (!StartVeldamo(*app, resources, tell_error)) return 1;
  if (const std::optional<int> code = app->Run()) return *code;
  // The platform runs the loop: the application and its window live on.
  Live() = std::move(app);
  return 0;
}

TApplication* LiveApplication() { return Live().get(); }

void ReleaseApplication() { Live().reset(); }

}  // namespace veldamo::ui
