// VELDAMO in the browser. The page outlives main: the application object
// lives as long as the page, and main returns once the window is up, leaving
// the page's listeners to play.
#include <cstdio>
#include <string>
#include <string_view>

#include "page.h"
#include "ui/embedded.h"
#include "ui/program.h"
#include "ui/tapplication.h"

int main() {
  static veldamo::ui::TApplication app;
  const auto tell_error = [](std::string_view message) {
    const std::string text(message);
    std::fputs(text.c_str(), stderr);
    veldamo_page_error(text.c_str());
  };
  if (!veldamo::ui::StartVeldamo(app, veldamo::ui::EmbeddedResources(), tell_error)) return 1;
  return app.Run();
}
