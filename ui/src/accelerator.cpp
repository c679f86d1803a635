/*
 * Finds keyboard accelerators in button captions and picks the button a key chord clicks. A
 * caption marks its accelerator with a single '&' before a letter, and '&&' stands for a literal
 * ampersand. The marked letter's first code point, with ASCII letters folded to upper case, is
 * compared with the folded character of a chord. A chord counts only without Ctrl or the system
 * key, and only with Alt or while a button has the focus.
 */
#include "ui/accelerator.h"

namespace veldamo::ui {

namespace {

// ASCII letters in upper case; every other character as it is.
char32_t Fold(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// The code point that starts `text` (UTF-8), or 0 if it is not well formed.
char32_t FirstCodePoint(std::string_view text) {
  // Decodes a single code point from the start of the text. For "é", the bytes C3 A9 give lead
  // bits 3, then (3 << 6) | 0x29 = 0xE9.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.empty()) return 0;
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    c = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    c = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    c = lead & 0x07U;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text counts as malformed.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80U) return 0;
    c = (c << 6U) | (byte(i) & 0x3FU);
  }
  return c;
}

bool IsLetterOrDigit(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

}  // namespace

CaptionParts SplitCaption(std::string_view caption) {
  CaptionParts parts;
  std::string* shown = &parts.before;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A trailing '&' has no letter after it, so it is kept as text.
    if (caption[i] != '&' || i + 1 == caption.size()) {
      *shown += caption[i];
    } else if (caption[++i] == '&') {
      *shown += '&';
    } else if (shown == &parts.before) {
      // The letter with its UTF-8 continuation bytes.
      std::size_t end = i + 1;
      while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0U) == 0x80U) ++end;
      parts.letter = caption.substr(i, end - i);
      i = end - 1;
      shown = &parts.after;
    } else {
      *shown += caption[i];
    }
  }
  return parts;
}

char32_t AcceleratorOf(std::string_view caption) {
  // A caption with no marked letter yields 0, which never equals a nonzero accelerator.
  return Fold(FirstCodePoint(SplitCaption(caption).letter));
}

char32_t AcceleratorFor(const KeyChord& chord) {
  if (chord.ctrl || chord.system) return 0;
  if (!chord.alt && !chord.button_has_focus) return 0;
  return IsLetterOrDigit(chord.character) ? Fold(chord.character) : 0;
}

// Prefers the typed character, and falls back to the key's letter when the typed one is not an
// ASCII letter or digit.
char32_t AcceleratorCharacter(char32_t typed, char32_t key_letter) {
  if (IsLetterOrDigit(typed)) return typed;
  if (IsLetterOrDigit(key_letter)) return key_letter;
  return typed;
}

// Only the first clickable button with a matching accelerator is clicked, in the order of
// `buttons`; null entries are skipped.
bool ClickAccelerator(const KeyChord& chord, std::span<AcceleratedButton* const> buttons) {
  const char32_t accelerator = AcceleratorFor(chord);
  if (accelerator == 0) return false;
  for (AcceleratedButton* button : buttons) {
    if (button != nullptr && button->Clickable() &&
        AcceleratorOf(button->AcceleratorCaption()) == accelerator) {
      button->ClickByAccelerator();
      return true;
    }
  }
  return false;
}

}  // namespace veldamo::ui
