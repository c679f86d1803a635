#include "ui/accessibility.h"

#include <emscripten/emscripten.h>

#include "page.h"
#include "ui/announcement_hold.h"
#include "ui/timage.h"

namespace veldamo::ui::accessibility {

namespace {
// The status area's words, ready once the page has drawn its live region.
AnnouncementHold& Announcements() {
  static AnnouncementHold hold;
  return hold;
}
}  // namespace

void MarkStatusArea(TControl* panel) {
  const int id = panel->Id();
  Announcements() =
      AnnouncementHold([id](const std::string& words) { veldamo_page_announce(id, words.c_str()); });
  veldamo_page_status_area(id);
}

void PartsChanged(TImage* image, const std::vector<std::int32_t>& cells) { image->NameParts(cells); }

void Announce(TControl* /*status_area*/, const std::string& words) { Announcements().Announce(words); }

}  // namespace veldamo::ui::accessibility

extern "C" {

// The page's live region is ready to speak.
EMSCRIPTEN_KEEPALIVE void veldamo_web_status_ready(int /*id*/) {
  veldamo::ui::accessibility::Announcements().SetReady(true);
}

}  // extern "C"
