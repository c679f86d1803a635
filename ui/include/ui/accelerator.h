// Which button a key press clicks. A caption's "&" marks its accelerator:
// Alt plus that letter clicks the button, with Shift or without, and so does
// the letter alone while any button of the window has the focus. With Ctrl
// (Ctrl+Alt included) or the system key held, nothing is clicked.
#pragma once

#include <string>
#include <string_view>

namespace veldamo::ui {

// A caption (UTF-8) as it is shown: the text before its marked letter, that
// letter (one character, underlined; empty for none), and the rest. "&&"
// shows one ampersand; the first other "&" marks the letter, and any later
// one is dropped.
struct CaptionParts {
  std::string before;
  std::string letter;
  std::string after;
};
CaptionParts SplitCaption(std::string_view caption);

// The accelerator a caption marks, ASCII letters in upper case; 0 for none.
char32_t AcceleratorOf(std::string_view caption);

struct KeyChord {
  char32_t character = 0;  // what the key types, in either case
  bool alt = false;
  bool ctrl = false;
  bool system = false;  // the Meta or Windows key
  bool button_has_focus = false;
};

// The accelerator the chord asks for, in AcceleratorOf's form, or 0: only
// letters and digits are accelerators.
char32_t AcceleratorFor(const KeyChord& chord);

}  // namespace veldamo::ui
