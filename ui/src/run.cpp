// The start's versions that write to a stream, apart from the rest, so that
// a program that never uses streams (the browser's) links none.
#include "ui/program.h"

namespace veldamo::ui {

bool StartVeldamo(TApplication& app, const ResourceBytes& resources, std::ostream& errors) {
  return StartVeldamo(app, resources, [&errors](std::string_view message) { errors << message; });
}

int RunVeldamo(const ResourceBytes& resources, std::ostream& errors) {
  return RunVeldamo(resources, [&errors](std::string_view message) { errors << message; });
}

}  // namespace veldamo::ui
