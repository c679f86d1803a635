/*
 * Holds back an announcement until speech is ready. Only the most recent held words are kept,
 * because each new one replaces the last.
 */
#include "ui/announcement_hold.h"

namespace veldamo::ui {

void AnnouncementHold::Announce(std::string words) {
  if (words.empty()) return;
  if (ready_) {
    Speak(words);
  } else {
    waiting_ = std::move(words);
  }
}

void AnnouncementHold::SetReady(bool ready) {
  ready_ = ready;
  if (!ready_ || waiting_.empty()) return;
  const std::string words = std::move(waiting_);
  // The moved-from string is cleared explicitly, because its state after the move is not
  // guaranteed to be empty.
  waiting_.clear();
  Speak(words);
}

}  // namespace veldamo::ui
