/*
 * Records what screen readers would be told in the null record: the marked status area, the
 * control keyboard play comes after, each list of changed parts, and the words announced, which
 * pass through one process-wide hold.
 */
#include "ui/accessibility.h"

#include "ui/announcement_hold.h"
#include "ui/null_record.h"

namespace veldamo::ui {

namespace {
AnnouncementHold& Announcements() {
  static AnnouncementHold hold;
  return hold;
}
}  // namespace

void null::WindowReadyChanged() { Announcements().SetReady(Recorded().window_ready); }

void accessibility::MarkStatusArea(TControl* panel) {
  panel->MarkStatusArea();
  // The new hold sends later words to the record's announced list; the next call copies
  // window_ready into it again.
  Announcements() =
      AnnouncementHold([](const std::string& words) { null::Recorded().announced.push_back(words); });
  null::WindowReadyChanged();
}

void accessibility::OfferKeyboardPlay(TControl* /*image*/, TControl* after) {
  null::Recorded().keyboard_play_after = after->Name();
}

void accessibility::PartsChanged(TControl* /*image*/, const std::vector<std::int32_t>& cells) {
  null::Recorded().parts_changed.push_back(cells);
}

void accessibility::Announce(TControl* /*status_area*/, const std::string& words) {
  Announcements().Announce(words);
}

}  // namespace veldamo::ui
