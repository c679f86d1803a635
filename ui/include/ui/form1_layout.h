// The main window's layout: fixed data applied when the window is created.
// Coordinates are pixels relative to the control's parent.
//
// What each control is for:
//
// | Control | Kind    | Parent | What it is for                                             |
// |---------|---------|--------|------------------------------------------------------------|
// | Form1   | TForm   | -      | the window: fixed size, centred, "VELDAMO ver0.1"          |
// | Panel1  | TPanel  | Form1  | the raised frame round the picture                         |
// | Image1  | TImage  | Panel1 | the panda; a press on it clicks a part (Image1MouseDown);  |
// |         |         |        | shows the custom cursor, number 1, set by FormCreate       |
// | Button1 | TButton | Form1  | starts a beginner game (Alt+A; Tag 1, Button1Click)        |
// | Button2 | TButton | Form1  | starts an advanced game (Alt+B; Tag 2, Button1Click)       |
// | Panel3  | TPanel  | Form1  | the frame of the level text                                |
// | Label1  | TLabel  | Panel3 | the level: beginner or advanced                            |
// | Button3 | TButton | Form1  | quits (Alt+X; Button3Click)                                |
// | Panel2  | TPanel  | Form1  | the status frame; a status bar to screen readers           |
// | Label2  | TLabel  | Panel2 | the status: greeting, request, remarks, the win and time   |
// | Panel4  | TPanel  | Form1  | the sunken frame of the credits                            |
// | Label3  | TLabel  | Panel4 | the credits, in blue italics                               |
#pragma once

#include <cstdint>

#include "puzzle/tcolor.h"
#include "puzzle/translate.h"
#include "ui/tfont.h"

namespace veldamo::ui::layout {

struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

struct Control {
  const char* name;
  Bounds bounds;
  const char* caption;  // UTF-8; nullptr where the control has none
  std::int32_t tag;
};

inline constexpr char kFormCaption[] = "VELDAMO ver0.1";
inline constexpr int kClientWidth = 462;
inline constexpr int kClientHeight = 339;
inline constexpr int kFontHeight = 16;  // character height in pixels
inline constexpr TColor kFontColor = clBlack;

// In creation (declaration) order.
inline constexpr Control kPanel1 = {"Panel1", {8, 8, 217, 321}, "Panel1", 0};
inline constexpr Control kImage1 = {"Image1", {9, 8, 200, 300}, nullptr, 0};
// TRANSLATORS: The button that starts a beginner game (two shades). The
// & marks its key, which is A in every language (Alt+A): mark an A of the
// caption, or end it with (&A). Room: 1 line, 96 px.
inline constexpr Control kButton1 = {"Button1", {232, 64, 105, 33}, texts::N_("初級開始(&A)"), 1};
// TRANSLATORS: The button that starts an advanced game (three shades); its
// key is B (Alt+B): mark a B of the caption, or end it with (&B). Room:
// 1 line, 96 px.
inline constexpr Control kButton2 = {"Button2", {344, 64, 105, 33}, texts::N_("上級開始(&B)"), 2};
inline constexpr Control kPanel3 = {"Panel3", {232, 8, 217, 41}, "", 0};
inline constexpr Control kLabel1 = {"Label1", {52, 12, 96, 16}, texts::N_("難易度：初級"), 0};
// TRANSLATORS: The button that quits the game; its key is X (Alt+X): mark
// an X of the caption, or end it with (&X). Room: 1 line, 96 px.
inline constexpr Control kButton3 = {"Button3", {345, 296, 104, 33}, texts::N_("やめる(&X)"), 0};
inline constexpr Control kPanel2 = {"Panel2", {232, 112, 217, 81}, "", 0};
inline constexpr Control kLabel2 = {"Label2", {9, 17, 48, 16}, "Label2", 0};
inline constexpr Control kPanel4 = {"Panel4", {232, 208, 217, 65}, "", 0};
inline constexpr Control kLabel3 = {"Label3", {9, 10, 48, 15}, "Label3", 0};

// Label3 has a font and colour of its own.
inline constexpr int kLabel3FontHeight = 15;
inline constexpr bool kLabel3Italic = true;
inline constexpr TColor kLabel3FontColor = clBlue;
inline constexpr TColor kLabel3Color = clBtnFace;

}  // namespace veldamo::ui::layout
