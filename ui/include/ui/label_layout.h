// Where a label's text goes: its lines one pitch apart, each cut at its
// tabs, and the size that just holds them. The back end only measures and
// draws the runs, in its own pixels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veldamo::ui {

// Tab stops every eight average characters.
inline constexpr int kTabColumns = 8;

// A piece of one line, drawn with its top-left corner at (x, top). UTF-8.
struct TextRun {
  int x = 0;
  int top = 0;
  std::string text;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct LabelLayout {
  int width = 0;   // the widest line
  int height = 0;  // the number of lines times the pitch
  std::vector<TextRun> runs;
};

// The advance of a UTF-8 text without tabs or line feeds, in the font.
using MeasureText = std::function<int(std::string_view)>;

// Line feeds break lines, nothing else does; an empty caption measures as
// one line holding a space. A tab moves on to the next multiple of
// kTabColumns times `average_char_width` (at least 1 pixel).
LabelLayout LayOutLabel(std::string_view caption, int pitch, int average_char_width,
                        const MeasureText& measure);

}  // namespace veldamo::ui
