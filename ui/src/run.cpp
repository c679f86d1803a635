#include "ui/program.h"

namespace veldamo::ui {

int RunVeldamo(const ResourceBytes& resources, std::ostream& errors) {
  TApplication app;
  if (!StartVeldamo(app, resources, errors)) return 1;
  return app.Run();
}

}  // namespace veldamo::ui
