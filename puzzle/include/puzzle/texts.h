// Every text the game shows (UTF-8): in its level and status labels, and in
// the browser page once the game has ended there. Written in the original
// Japanese; texts::Tr gives each in the player's language. The comments
// starting "TRANSLATORS:" go to the catalogs: what the text is, where it
// shows and how much room it has (the labels never wrap; a translation
// breaks its own lines with \n).
#pragma once

#include <string>
#include <string_view>

#include "puzzle/translate.h"

namespace veldamo::texts {

// TRANSLATORS: The level label above the two start buttons, after a
// beginner game starts (and at start-up). Room: 1 line, 160 px.
inline constexpr std::string_view kLevelBeginner = N_("難易度：初級");
// TRANSLATORS: The level label after an advanced game starts (three shades
// instead of two). Room: 1 line, 160 px.
inline constexpr std::string_view kLevelAdvanced = N_("難易度：上級");
inline constexpr std::string_view kGreeting =
    // TRANSLATORS: The status label at start-up: a saying of yin and yang
    // (when yin reaches its height it turns to yang, and back; in harmony
    // they reach the supreme ultimate). Keep its feel of an old saying, and
    // its steps of indentation if they suit the language. Room: 3 lines,
    // 192 px.
    N_("陰極まれば陽に転じ\n 陽極まれば陰に転ず\n  陰陽和して大極に至る");
// TRANSLATORS: The status label when a game starts: put this (scrambled)
// panda back as it was. Room: 3 lines, 192 px.
inline constexpr std::string_view kRestorePlease = N_("このパンダを\n元に戻してください");
inline constexpr std::string_view kMixed =
    // TRANSLATORS: The status label after a press while the pattern is
    // mixed: yin and yang's energy (qi) is disturbed; left like this the
    // panda will die. Half serious. Room: 3 lines, 192 px.
    N_("陰陽の気が乱れている\nこのままではパンダが\n死んでしまう");
// TRANSLATORS: The status label when the panda is restored: the start of
// the win text, up to the time. The time (such as 12.3, up to 9999.9) and
// the next message follow on its last line. Room: 3 lines, 192 px, the
// time and its unit included.
inline constexpr std::string_view kWinHead = N_("おめでとうございます！\nパンダは元に戻りました\n所要時間[ ");
// TRANSLATORS: The end of the win text, right after the time in seconds:
// the unit, with a space before it if the language wants one. Room: shares
// the win text's last line.
inline constexpr std::string_view kWinTail = N_(" 秒]");
// TRANSLATORS: The decimal separator of the win time (12.3). The original
// takes the system's; give the language's own (a comma in French).
inline constexpr std::string_view kDecimalSeparator = NC_("decimal separator", ".");
inline constexpr std::string_view kDecimalSeparatorContext = "decimal separator";
// TRANSLATORS: The status label when every part is black: a joke, "now it
// is just a plain (black) bear". Room: 3 lines, 192 px.
inline constexpr std::string_view kAllBlack = N_("これじゃ、ただのクマだよ");
// TRANSLATORS: The status label when every part is white: "are you going to
// make a white panda and line them all up?" Room: 3 lines, 192 px.
inline constexpr std::string_view kAllWhite = N_("白いパンダにして\n全部ならべるつもり？");

// The page's words once the game has ended in a tab that stays open, and its
// button that starts a new game.
// TRANSLATORS: The browser page's only text once the game has been quit
// with Alt+X in a tab that stays open. Room: 1 line, 440 px.
inline constexpr std::string_view kEnded = N_("VELDAMO を終了しました。");
// TRANSLATORS: The button under it that starts a new game in the page.
// Room: 1 line, 440 px.
inline constexpr std::string_view kPlayAgain = N_("もう一度遊ぶ");

// The win text for a time text such as "12.3", in the chosen language.
std::string WinText(std::string_view time_text);

}  // namespace veldamo::texts
