// Contract (ui/backend.h), ui/timage.h: TImage.
// The picture view: shows its canvas's surface at natural size from the
// top-left corner, clipped to the view, and reports every mouse press.
#pragma once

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

  std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;

 private:
  void Paint(HDC__* dc) override;
  void Press(TMouseButton button, std::uintptr_t wparam, std::intptr_t lparam);
  void KeyboardPlayChanged(bool on) override;
  void CurrentPartMoved(std::int32_t before) override;
  // The focus mark around the part, in device pixels.
  void InvalidateMark(std::int32_t cell);

  int cursor_number_ = 0;
};

}  // namespace veldamo::ui
