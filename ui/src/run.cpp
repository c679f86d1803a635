#include "ui/program.h"

namespace veldamo::ui {

// Apart from the start itself, so that a program that never uses streams
// links none.
bool StartVeldamo(TApplication& app, const ResourceBytes& resources, std::ostream& errors) {
  return StartVeldamo(app, resources, [&errors](std::string_view message) { errors << message; });
}

int RunVeldamo(const ResourceBytes& resources, std::ostream& errors) {
  TApplication app;
  if (!StartVeldamo(app, resources, errors)) return 1;
  return app.Run();
}

}  // namespace veldamo::ui
