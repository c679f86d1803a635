/*
 * Lays out a label's caption as positioned runs of text: one row per line, split into pieces at
 * tabs, with each piece placed at the next tab stop. The result's width is the widest line and its
 * height is the number of lines times the pitch.
 */
#include "ui/label_layout.h"

#include <algorithm>

namespace veldamo::ui {

namespace {

// The parts of `text` between separators, the empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // Splitting "a\t\tb" gives "a", "" and "b"; empty text gives one empty part.
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

LabelLayout LayOutLabel(std::string_view caption, int pitch, int average_char_width,
                        const MeasureText& measure) {
  // At least 1, so the tab-stop division below never divides by zero.
  const int tab = std::max(1, kTabColumns * average_char_width);
  LabelLayout layout;
  int top = 0;
  // An empty caption is laid out as one space, so the label still has the height of one line.
  for (const std::string_view line : Split(caption.empty() ? " " : caption, '\n')) {
    int x = 0;
    bool first = true;
    for (const std::string_view piece : Split(line, '\t')) {
      // Each tab moves to the next stop strictly after x. With a tab of 32, x = 10 goes to 32 and
      // x = 32 goes to 64.
      if (!first) x = (x / tab + 1) * tab;
      first = false;
      layout.runs.push_back(TextRun{x, top, std::string(piece)});
      x += measure(piece);
    }
    layout.width = std::max(layout.width, x);
    top += pitch;
  }
  layout.height = top;
  return layout;
}

}  // namespace veldamo::ui
