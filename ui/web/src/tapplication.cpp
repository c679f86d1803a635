// The application in the page: its title and icon, and the game handed to
// the page's listeners.
#include "ui/tapplication.h"

#include <string>

#include "app.h"
#include "page.h"
#include "puzzle/texts.h"
#include "puzzle/translate.h"
#include "ui/timage.h"

namespace veldamo::ui {

namespace {

// Names the parts' buttons of every picture in the window, as shown now.
void NamePartsIn(const ControlBase& control) {
  for (const auto& child : control.Children()) {
    if (auto* image = dynamic_cast<TImage*>(child.get())) image->NameAllParts();
    NamePartsIn(*child);
  }
}

}  // namespace

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::SetIcon(const TIcon& icon) {
  icon_ = icon;
  if (icon.image) veldamo_page_icon(icon.image->argb.data());
}

// The page runs the events: the form is shown already, and Run returns at
// once, leaving the page's listeners to drive the game.
std::optional<int> TApplication::Run() {
  if (MainForm() != nullptr) {
    NamePartsIn(*MainForm());
    veldamo_page_app_start();
  }
  return std::nullopt;
}

// The game ends in the page: its listeners go, and the page says so.
void TApplication::Terminate() {
  const std::string ended(texts::Tr(texts::kEnded));
  const std::string play_again(texts::Tr(texts::kPlayAgain));
  veldamo_page_quit(ended.c_str(), play_again.c_str());
}

}  // namespace veldamo::ui
