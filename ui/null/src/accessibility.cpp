#include "ui/accessibility.h"

#include "ui/announcement_hold.h"

namespace veldamo::ui::accessibility {

namespace {
AnnouncementHold& Announcements() {
  static AnnouncementHold hold;
  return hold;
}
}  // namespace

void MarkStatusArea(TControl* panel) {
  panel->MarkStatusArea();
  Announcements() =
      AnnouncementHold([](const std::string& words) { null::Recorded().announced.push_back(words); });
  WindowReadyChanged();
}

void Announce(TControl* /*status_area*/, const std::string& words) { Announcements().Announce(words); }

void WindowReadyChanged() { Announcements().SetReady(null::Recorded().window_ready); }

}  // namespace veldamo::ui::accessibility
