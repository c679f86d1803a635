// VELDAMO in the browser. The page outlives main: the start hands over to
// the page, whose listeners play, and the application object lives on.
#include <cstdio>
#include <string>
#include <string_view>

#include "page.h"
#include "ui/embedded.h"
#include "ui/program.h"

int main() {
  const auto tell_error = [](std::string_view message) {
    const std::string text(message);
    std::fputs(text.c_str(), stderr);
    veldamo_page_error(text.c_str());
  };
  return veldamo::ui::RunVeldamo(veldamo::ui::EmbeddedResources(), tell_error);
}
