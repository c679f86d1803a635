#include "ui/program.h"

#include <memory>

namespace veldamo::ui {

namespace {

std::unique_ptr<TApplication>& Live() {
  static std::unique_ptr<TApplication> app;
  return app;
}

}  // namespace

int RunVeldamo(const ResourceBytes& resources, std::ostream& errors) {
  Live() = std::make_unique<TApplication>();
  if (!StartVeldamo(*Live(), resources, errors)) {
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
