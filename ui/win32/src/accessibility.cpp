#include "ui/accessibility.h"

#include "announcer.h"
#include "native.h"
#include "ui/timage.h"

namespace veldamo::ui::accessibility {

namespace {

struct State {
  HWND status_area = nullptr;
  TImage* image = nullptr;
  std::wstring waiting;   // words to speak once the window is active
  bool activated = false;  // the window has been active once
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
  Current() = State{};
  Current().status_area = panel->Handle();
  native::SetStatusArea(panel->Handle());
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

void Announce(TControl* status_area, const std::string& words) {
  if (words.empty()) return;
  if (!Current().activated) {
    Current().waiting = native::Widen(words);
    return;
  }
  native::Speak(status_area->Handle(), native::Widen(words));
}

void WindowActivated() {
  State& state = Current();
  state.activated = true;
  if (state.waiting.empty()) return;
  native::Speak(state.status_area, state.waiting);
  state.waiting.clear();
}

void ScreenReaderChanged() {
  if (Current().image != nullptr) Current().image->SetKeyboardPlay(ScreenReaderRuns());
}

}  // namespace veldamo::ui::accessibility
