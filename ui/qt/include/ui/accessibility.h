// What a screen reader finds in the window: the window as a frame, each
// label as static text that announces its new caption, the status panel as
// a status bar, and the picture as the panda with one pressable object per
// part. Only the accessibility layer changes: no control gains focus or
// input, and a part's press runs the picture's own mouse-press handler.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "puzzle/board.h"

class QWidget;

namespace veldamo::ui::accessibility {

// The texts a screen reader speaks (UTF-8).
inline constexpr char kPictureName[] = "パンダ";
// Parts by cell number 1..11 at index 0..10; left and right as seen.
inline constexpr std::array<const char*, kCellCount> kPartNames = {
    "左耳", "右耳", "頭", "左目", "右目", "胴", "左腕", "右腕", "左足", "右足", "しっぽ"};
// Shades by shade index (black, white, silver).
inline constexpr std::array<const char*, 3> kShadeNames = {"黒", "白", "銀"};
inline constexpr char kPressName[] = "押す";
inline constexpr char kPressDescription[] = "この部分を押す";

// A part's screen box: this many pixels each side of its seed point, small
// enough to lie inside the part, so that a click there lands on the part.
inline constexpr int kPartBoxHalf = 3;

// The name of a shade index, or an empty text for a colour that is no shade.
QString ShadeName(std::int32_t shade);

// Makes Qt build the interfaces above for the component classes. Call once
// with a live application, before the window is created.
void Install();

// Marks a panel as the window's status area (a status bar to a screen reader).
void MarkStatusArea(QWidget* panel);

// A label's caption went from `before` to `after`.
void CaptionChanged(QWidget* label, const QString& before, const QString& after);

// The picture view was repainted: announces the parts whose shade changed.
void PictureRepainted(QWidget* image);

}  // namespace veldamo::ui::accessibility
