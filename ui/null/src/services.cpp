// The null back end's services, cursors, start and application steps: each
// answers from or writes to the record.
#include "picture/images.h"
#include "ui/cursor_numbers.h"
#include "ui/cursors.h"
#include "ui/embedded.h"
#include "ui/null_record.h"
#include "ui/program.h"
#include "ui/services.h"
#include "ui/tapplication.h"

namespace veldamo::ui {

namespace null {
Record& Recorded() {
  static Record record;
  return record;
}
}  // namespace null

void Alert() { ++null::Recorded().alerts; }
std::string LocaleDecimalSeparator() { return null::Recorded().decimal_separator; }
std::uint32_t SystemTickCount() { return null::Recorded().tick; }

TCursor StandardCursor(int number) {
  if (number == kNoCursor) return {"none"};
  if (PredefinedCursorIndex(number)) return {"predefined " + std::to_string(number)};
  return {"arrow"};
}

ResourceBytes EmbeddedResources() { return {}; }

std::optional<TCursor> LoadCursorResource(const CursorResource& resource) {
  if (!picture::DecodeCursor(resource)) return std::nullopt;
  return TCursor{"custom"};
}

void PrepareStart() {}

TIcon ProgramIcon(const ResourceBytes& resources) {
  return picture::DecodeIcon(resources.icon) ? TIcon{"program"} : TIcon{};
}

std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources) {
  return resources.picture;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  null::Recorded().title = title;
}

void TApplication::SetIcon(const TIcon& icon) { icon_ = icon; }

// There is no loop: the main form is shown and the caller drives it, as a
// platform that runs the loop itself does.
std::optional<int> TApplication::Run() {
  ++null::Recorded().runs;
  if (MainForm() != nullptr) MainForm()->Show();
  return std::nullopt;
}

void TApplication::Terminate() { ++null::Recorded().terminations; }

}  // namespace veldamo::ui
