// The words a screen reader hears, the same on every front end: the names
// of the picture and its parts, the shades, and what is announced at
// start-up, at a game's start and after each press. UTF-8 throughout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board.h"

namespace veldamo::ui::announce {

inline constexpr std::string_view kPictureName = "パンダ";
// Parts by cell number 1..11 at index 0..10; left and right as seen.
inline constexpr std::array<std::string_view, kCellCount> kPartNames = {
    "左耳", "右耳", "頭", "左目", "右目", "胴", "左腕", "右腕", "左足", "右足", "しっぽ"};
// Shades by shade index (black, white, silver).
inline constexpr std::array<std::string_view, 3> kShadeNames = {"黒", "白", "銀"};
// A part's one action.
inline constexpr std::string_view kPressName = "押す";
inline constexpr std::string_view kPressDescription = "この部分を押す";

// The name of a shade index; empty for a value that is no shade.
std::string_view ShadeName(std::int32_t shade);

// A part with its shade, as a screen reader reads it: 「左耳 黒」. Only the
// part's name for a shade that is not one; empty for a cell that is not one.
std::string PartLabel(std::int32_t cell, std::int32_t shade);

// A caption as one line of speech: each line without its leading and
// trailing spaces, the lines joined by one space.
std::string Spoken(std::string_view caption);

// What the window shows that a screen reader tells: every part's shade, the
// level text and the status text (captions, line feeds included).
struct Scene {
  CellArray<std::int32_t> shades;
  std::string level;
  std::string status;
};

// The cells whose shade differs between the two scenes, in cell order.
std::vector<std::int32_t> ChangedCells(const Scene& before, const Scene& after);

// At start-up and after a game's start: the level, then the status (the
// greeting, or the restore request), even when a game is restarted at the
// same level.
std::string LevelAndStatus(const Scene& now);

// After a press: the parts whose shade changed with their new shades
// (「左耳 白、頭 銀」), then the status if its text changed. Empty when nothing
// changed.
std::string AfterPress(const Scene& before, const Scene& after);

}  // namespace veldamo::ui::announce
