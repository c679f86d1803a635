// VELDAMO in the browser. The page outlives main: the start hands over to
// the page, whose listeners play, and the application object lives on. The
// window is made once the player's language is known, which for a
// translation means once its catalog has arrived.
#include <string>
#include <string_view>

#include "language.h"
#include "page.h"
#include "ui/embedded.h"
#include "ui/program.h"

int main() {
  veldamo::ui::web::StartInPlayersLanguage([](const std::string& problem) {
    if (!problem.empty()) veldamo_page_warn(("VELDAMO: " + problem).c_str());
    const auto tell_error = [](std::string_view message) {
      veldamo_page_error(std::string(message).c_str());
    };
    veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), tell_error);
  });
  return 0;
}
