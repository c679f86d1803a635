/*
 * Builds the sentences a screen reader speaks about the puzzle: part names with their shades, and
 * the level and status captions flattened to one line. A Scene is a snapshot taken before or after
 * an action. ChangedCells compares two snapshots cell by cell, and AfterPress and LevelAndStatus
 * turn them into speech. All wording passes through texts::Tr, so it can be translated.
 */
#include "ui/announce.h"

namespace veldamo::ui::announce {

namespace {

// Only spaces are trimmed, so tabs stay; an all-space line becomes empty.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

// Appends a sentence after any already there.
void AddSentence(std::string& words, std::string_view sentence) {
  if (sentence.empty()) return;
  if (!words.empty()) words += texts::Tr("between sentences", kBetweenSentences);
  words += sentence;
}

// `pattern` with {part} and {shade} replaced; a pattern missing either
// still names both, part first.
std::string Filled(std::string_view pattern, std::string_view part, std::string_view shade) {
  constexpr std::string_view kPart = "{part}";
  constexpr std::string_view kShade = "{shade}";
  if (pattern.find(kPart) == std::string_view::npos ||
      pattern.find(kShade) == std::string_view::npos) {
    pattern = kPartWithShade;
  }
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with(kPart)) {
      text += part;
      pattern.remove_prefix(kPart.size());
    } else if (pattern.starts_with(kShade)) {
      text += shade;
      pattern.remove_prefix(kShade.size());
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace

std::string_view ShadeName(std::int32_t shade) {
  // An out-of-range shade gives an empty name, and PartLabel then says the part alone.
  if (shade < 0 || shade >= static_cast<std::int32_t>(kShadeNames.size())) return {};
  return texts::Tr(kShadeNames[static_cast<std::size_t>(shade)]);
}

std::string PartLabel(std::int32_t cell, std::int32_t shade) {
  if (cell < 1 || cell > kCellCount) return {};
  const std::string_view part = texts::Tr(kPartNames[static_cast<std::size_t>(cell - 1)]);
  const std::string_view shade_name = ShadeName(shade);
  if (shade_name.empty()) return std::string(part);
  return Filled(texts::Tr("part and shade", kPartWithShade), part, shade_name);
}

// Joins the nonblank lines with single spaces, so " Level \n\n go " becomes "Level go".
std::string Spoken(std::string_view caption) {
  std::string words;
  while (true) {
    const std::size_t feed = caption.find('\n');
    const std::string_view line = Trimmed(caption.substr(0, feed));
    if (!line.empty()) {
      if (!words.empty()) words += ' ';
      words += line;
    }
    if (feed == std::string_view::npos) break;
    caption.remove_prefix(feed + 1);
  }
  return words;
}

std::vector<std::int32_t> ChangedCells(const Scene& before, const Scene& after) {
  std::vector<std::int32_t> cells;
  // Cells are numbered from 1, and shades are indexed by cell number.
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    if (before.shades[cell] != after.shades[cell]) cells.push_back(cell);
  }
  return cells;
}

std::string LevelAndStatus(const Scene& now) {
  std::string words = Spoken(now.level);
  AddSentence(words, Spoken(now.status));
  return words;
}

// Names every part whose shade changed, with its new shade; the status is added only when its text
// changed. The result is empty when nothing changed.
std::string AfterPress(const Scene& before, const Scene& after) {
  std::string parts;
  for (const std::int32_t cell : ChangedCells(before, after)) {
    if (!parts.empty()) parts += texts::Tr("between parts", kBetweenParts);
    parts += PartLabel(cell, after.shades[cell]);
  }
  std::string words = parts;
  if (after.status != before.status) AddSentence(words, Spoken(after.status));
  return words;
}

}  // namespace veldamo::ui::announce
