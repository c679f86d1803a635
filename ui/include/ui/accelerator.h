// Which button a key press clicks. A caption's "&" marks its accelerator:
// Alt plus that letter clicks the button, with Shift or without, and so does
// the letter alone while any button of the window has the focus. With Ctrl
// (Ctrl+Alt included) or the system key held, nothing is clicked.
#pragma once

#include <span>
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

// The character a key press means for the accelerators, from what it types
// (`typed`, 0 for nothing) and the letter or digit the key stands for by its
// place or code (`key_letter`, 0 for none): the typed ASCII letter or digit,
// else the key's own (Alt may change what a key types, or type nothing),
// else whatever was typed.
char32_t AcceleratorCharacter(char32_t typed, char32_t key_letter);

// A button as the accelerators see it; every back end's TButton is one.
class AcceleratedButton {
 public:
  virtual ~AcceleratedButton() = default;
  // The caption as UTF-8, with its "&" marks.
  virtual std::string AcceleratorCaption() const = 0;
  // Whether it takes a click now: enabled and shown.
  virtual bool Clickable() const = 0;
  // Clicks it as the toolkit clicks a button from the keyboard.
  virtual void ClickByAccelerator() = 0;
};

// Clicks the first of the window's buttons (in the order they were made,
// those inside panels included) that is clickable and whose caption marks
// the accelerator the chord asks for. False if none.
bool ClickAccelerator(const KeyChord& chord, std::span<AcceleratedButton* const> buttons);

}  // namespace veldamo::ui
