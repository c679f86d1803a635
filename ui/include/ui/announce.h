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
#include "puzzle/translate.h"

namespace veldamo::ui::announce {

// TRANSLATORS: What a screen reader calls the picture. Spoken only.
inline constexpr std::string_view kPictureName = texts::N_("パンダ");
// Parts by cell number 1..11 at index 0..10; left and right as seen. The
// names are spoken only (and name the browser page's hidden part buttons).
inline constexpr std::array<std::string_view, kCellCount> kPartNames = {
    // TRANSLATORS: A part of the panda a screen reader names: the left ear
    // (as the player sees it).
    texts::N_("左耳"),
    // TRANSLATORS: A part of the panda a screen reader names: the right ear
    // (as the player sees it).
    texts::N_("右耳"),
    // TRANSLATORS: A part of the panda a screen reader names: the head.
    texts::N_("頭"),
    // TRANSLATORS: A part of the panda a screen reader names: the left eye patch
    // (as the player sees it).
    texts::N_("左目"),
    // TRANSLATORS: A part of the panda a screen reader names: the right eye patch
    // (as the player sees it).
    texts::N_("右目"),
    // TRANSLATORS: A part of the panda a screen reader names: the body.
    texts::N_("胴"),
    // TRANSLATORS: A part of the panda a screen reader names: the left arm
    // (as the player sees it).
    texts::N_("左腕"),
    // TRANSLATORS: A part of the panda a screen reader names: the right arm
    // (as the player sees it).
    texts::N_("右腕"),
    // TRANSLATORS: A part of the panda a screen reader names: the left leg
    // (as the player sees it).
    texts::N_("左足"),
    // TRANSLATORS: A part of the panda a screen reader names: the right leg
    // (as the player sees it).
    texts::N_("右足"),
    // TRANSLATORS: A part of the panda a screen reader names: the tail.
    texts::N_("しっぽ"),
};
// Shades by shade index (black, white, silver), spoken after a part's name.
inline constexpr std::array<std::string_view, 3> kShadeNames = {
    // TRANSLATORS: A part's shade as a screen reader says it after the
    // part's name: black, as a noun (the colour, not an adjective agreeing
    // with the part).
    texts::N_("黒"),
    // TRANSLATORS: A part's shade as a screen reader says it after the
    // part's name: white, as a noun (the colour, not an adjective agreeing
    // with the part).
    texts::N_("白"),
    // TRANSLATORS: A part's shade as a screen reader says it after the
    // part's name: silver, as a noun (the colour, not an adjective agreeing
    // with the part).
    texts::N_("銀"),
};
// A part's one action.
// TRANSLATORS: The one action of a part of the panda, in a screen reader's
// list of actions. Spoken only.
inline constexpr std::string_view kPressName = texts::N_("押す");
// TRANSLATORS: The description of that action. Spoken only.
inline constexpr std::string_view kPressDescription = texts::N_("この部分を押す");

// How a part and its shade are read together, and how the parts and the
// sentences of one announcement are joined.
// TRANSLATORS: A part with its shade as a screen reader says it, such as
// "左耳 黒" (left ear, black). Keep {part} and {shade}; put them in the
// language's natural order. Spoken only.
inline constexpr std::string_view kPartWithShade = texts::NC_("part and shade", "{part} {shade}");
// TRANSLATORS: What comes between two parts in one announcement
// ("左耳 白、頭 銀"): a comma with its spacing. Spoken only.
inline constexpr std::string_view kBetweenParts = texts::NC_("between parts", "、");
// TRANSLATORS: What ends one sentence before the next in one announcement,
// such as between the changed parts and the new status: a full stop with
// its spacing. Spoken only.
inline constexpr std::string_view kBetweenSentences = texts::NC_("between sentences", "。");

// The name of a shade index in the chosen language; empty for a value that
// is no shade.
std::string_view ShadeName(std::int32_t shade);

// A part with its shade, as a screen reader reads it: 「左耳 黒」, in the
// chosen language. Only the part's name for a shade that is not one; empty
// for a cell that is not one.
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
