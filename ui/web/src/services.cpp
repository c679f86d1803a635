// The browser back end's services, cursors, resources, start and
// application steps.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <memory>

#include "page.h"
#include "picture/images.h"
#include "puzzle/texts.h"
#include "resources.h"
#include "ui/cursor_numbers.h"
#include "ui/cursors.h"
#include "ui/embedded.h"
#include "ui/form1.h"
#include "ui/program.h"
#include "ui/services.h"
#include "ui/tapplication.h"

namespace veldamo::ui {

void Alert() { veldamo_page_alert(); }

std::string LocaleDecimalSeparator() {
  std::array<char, 16> separator{};
  veldamo_page_decimal_separator(separator.data(), static_cast<int>(separator.size()));
  return separator.data();
}

// The page's monotonic clock (performance.now), from the page's start.
std::uint32_t SystemTickCount() {
  const double ms = std::floor(emscripten_get_now());
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

TCursor StandardCursor(int number) {
  // CSS's nearest shapes, in the order of ui/cursor_numbers.h.
  static constexpr std::array<const char*, kPredefinedCursorCount> kShapes = {
      "default",   "crosshair", "text",     "move",       "nesw-resize", "ns-resize",
      "nwse-resize", "ew-resize", "n-resize", "wait",       "grabbing",    "no-drop",
      "row-resize", "col-resize", "copy",    "progress",   "not-allowed", "progress",
      "help"};
  if (number == kNoCursor) return {"none", nullptr};
  if (const auto index = PredefinedCursorIndex(number)) return {kShapes[*index], nullptr};
  return {};
}

ResourceBytes EmbeddedResources() {
  return {web::kPicture, web::kCursor, web::kIcon};
}

std::optional<TCursor> LoadCursorResource(const CursorResource& resource) {
  auto decoded = picture::DecodeCursor(resource);
  if (!decoded) return std::nullopt;
  return TCursor{"default", std::make_shared<const picture::Image32>(*decoded.value)};
}

void PrepareStart() {}

TIcon ProgramIcon(const ResourceBytes& resources) {
  auto decoded = picture::DecodeIcon(resources.icon);
  if (!decoded) return {};
  return {std::make_shared<const picture::Image32>(*decoded.value)};
}

std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources) {
  return resources.picture;
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::SetIcon(const TIcon& icon) {
  icon_ = icon;
  if (icon.image) veldamo_page_icon(icon.image->argb.data());
}

// The page runs the events: the form is shown already, and Run returns at
// once, leaving the page's listeners to drive the game.
std::optional<int> TApplication::Run() {
  if (Form1 != nullptr) Form1->Image1->NameAllParts();
  return std::nullopt;
}

// The game ends in the page: its listeners go, and the page says so.
void TApplication::Terminate() {
  const std::string ended(texts::Tr(texts::kEnded));
  const std::string play_again(texts::Tr(texts::kPlayAgain));
  veldamo_page_quit(ended.c_str(), play_again.c_str());
}

}  // namespace veldamo::ui
