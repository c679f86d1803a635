#include "ui/accessibility.h"

#include "accessibility_events.h"
#include "announcer.h"
#include "ui/announcement_hold.h"
#include "ui/timage.h"
#include "wide_text.h"
#include "windows_api.h"

namespace veldamo::ui::accessibility {

namespace {

struct State {
  TImage* image = nullptr;
  // Ready once the window has been active.
  AnnouncementHold announcements;
};

State& Current() {
  static State state;
  return state;
}

bool ScreenReaderRuns() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != FALSE && running != FALSE;
}

}  // namespace

void MarkStatusArea(TControl* panel) {
  HWND area = panel->Handle();
  Current() = State{nullptr, AnnouncementHold([area](const std::string& words) {
                       native::Speak(area, native::Widen(words));
                     })};
  native::SetStatusArea(area);
}

void OfferKeyboardPlay(TControl* image, TControl* after) {
  auto* view = dynamic_cast<TImage*>(image);
  if (view == nullptr) return;
  Current().image = view;
  // Tab follows the windows' order: the picture's panel goes after the
  // last button, so the first focus and the order of the buttons stay.
  if (view->Parent() != nullptr && after != nullptr) {
    SetWindowPos(view->Parent()->Handle(), after->Handle(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  view->SetKeyboardPlay(ScreenReaderRuns());
}

void PartsChanged(TControl* image, const std::vector<std::int32_t>& cells) {
  for (const std::int32_t cell : cells) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, image->Handle(), OBJID_CLIENT, cell);
  }
}

void Announce(TControl* /*status_area*/, const std::string& words) {
  Current().announcements.Announce(words);
}

void WindowActivated() { Current().announcements.SetReady(true); }

void ScreenReaderChanged() {
  if (Current().image != nullptr) Current().image->SetKeyboardPlay(ScreenReaderRuns());
}

}  // namespace veldamo::ui::accessibility
