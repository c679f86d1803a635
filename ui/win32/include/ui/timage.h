// The picture view: shows its canvas's surface at natural size from the
// top-left corner, clipped to the view, and reports every mouse press.
#pragma once

#include <cstdint>

#include "picture/canvas.h"
#include "ui/picture_holder.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TImage : public TControl, public PictureHolder {
 public:
  explicit TImage(TControl* parent);

  // Replaces the picture and shows it.
  void SetPicture(picture::Surface surface);

  // Paints the given area of the view from the surface before returning.
  void RepaintNow(picture::DirtyRect area);

  // The cursor shown over the view, as a number of the screen's cursor table.
  void SetCursorNumber(int number) { cursor_number_ = number; }
  int CursorNumber() const { return cursor_number_; }

  // Fired for each press of the left, right or middle button, including each
  // press of a double click. X, Y are view coordinates.
  TMouseEvent OnMouseDown;

  // A left press on the part's seed point (cell 1..11), as a screen reader's
  // action or the keyboard makes it.
  void PressPart(std::int32_t cell);
  // The shade the picture shows at the part's seed point, or -1.
  std::int32_t ShownShade(std::int32_t cell);

  // Keyboard play, while a screen reader runs: the view is a Tab stop; the
  // arrow keys, Home and End move among the parts, Space or Enter presses
  // the current one. Off, the view takes no focus and draws no mark.
  void SetKeyboardPlay(bool on);
  bool KeyboardPlay() const { return keyboard_play_; }
  std::int32_t CurrentPart() const { return current_part_; }
  void MoveToPart(std::int32_t cell);

  std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;

 private:
  void Paint(HDC__* dc) override;
  void Press(TMouseButton button, std::uintptr_t wparam, std::intptr_t lparam);
  bool Key(std::uintptr_t key);
  // The focus mark around the current part, in device pixels.
  void InvalidateMark();

  int cursor_number_ = 0;
  bool keyboard_play_ = false;
  std::int32_t current_part_ = 1;
};

}  // namespace veldamo::ui
