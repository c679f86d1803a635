// Words for a screen reader wait until the window is ready to speak them:
// the start-up words until the window has been shown and is active, so that
// they follow the window's title and the focused button. Only the latest
// words wait; the back end says when the window is ready (or, where the
// platform asks for it, no longer) and how words are spoken now.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace veldamo::ui {

class AnnouncementHold {
 public:
  using Speaker = std::function<void(const std::string& words)>;
  explicit AnnouncementHold(Speaker speak = {}) : speak_(std::move(speak)) {}

  // Speaks the words now if the window is ready, else keeps them in place of
  // any that wait. Empty words are nothing.
  void Announce(std::string words);
  // Ready: the waiting words are spoken now, later ones at once. Not ready:
  // later words wait again.
  void SetReady(bool ready);
  bool Ready() const { return ready_; }

 private:
  void Speak(const std::string& words) const {
    if (speak_) speak_(words);
  }

  Speaker speak_;
  std::string waiting_;
  bool ready_ = false;
};

}  // namespace veldamo::ui
