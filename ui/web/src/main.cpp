// VELDAMO in the browser. The page outlives main: the application object
// lives as long as the page, and main returns once the window is up, leaving
// the page's listeners to play.
#include <iostream>

#include "ui/embedded.h"
#include "ui/program.h"
#include "ui/tapplication.h"

int main() {
  static veldamo::ui::TApplication app;
  if (!veldamo::ui::StartVeldamo(app, veldamo::ui::EmbeddedResources(), std::cerr)) return 1;
  return app.Run();
}
