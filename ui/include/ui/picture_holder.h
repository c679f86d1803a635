// What every back end's picture view holds and does the same way: its
// drawing surface (all black until a picture is set), the presses it hands
// to OnMouseDown, the parts a screen reader finds on it (their names and
// boxes), and keyboard play, the current part kept here. The back end draws,
// maps its toolkit's events onto these, and hears of changes through the
// two hooks at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "picture/canvas.h"
#include "ui/component.h"
#include "ui/part_keys.h"

namespace veldamo::ui {

class PictureHolder {
 public:
  virtual ~PictureHolder() = default;

  picture::Canvas& Canvas() {
    if (!canvas_) canvas_ = std::make_unique<picture::Canvas>();
    return *canvas_;
  }
  bool HasCanvas() const { return canvas_ != nullptr; }

  // A run of repaints that may be shown as one frame (a start's scramble).
  // Here nothing: each RepaintNow paints at once. A back end whose screen
  // updates by frames gives its TImage its own.
  void BeginUpdate() {}
  void EndUpdate() {}

  // Fired for each press of the left, right or middle button, including each
  // press of a double click. X, Y are view coordinates.
  TMouseEvent OnMouseDown;
  // A press at view point (x, y), as the toolkit reports it.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // A left press on the part's seed point (cell 1..11), as a screen reader's
  // action or the keyboard makes it; nothing for a cell that is not one.
  void PressPart(std::int32_t cell);

  // The part at view point (x, y), by the same hit test as a press; 0 for
  // none.
  std::int32_t PartAt(int x, int y);
  // A part's name with the shade the picture shows now (「左耳 黒」).
  std::string PartName(std::int32_t cell);

  // Keyboard play, while a screen reader runs: the view takes the focus; the
  // arrow keys, Home and End move among the parts, Space or Enter presses the
  // current one. Off, the view takes no focus and draws no mark.
  void SetKeyboardPlay(bool on);
  bool KeyboardPlay() const { return keyboard_play_; }
  std::int32_t CurrentPart() const { return current_part_; }
  // Makes `cell` the current part; nothing for a cell that is not one.
  void MoveToPart(std::int32_t cell);
  void Play(PartCommand command);
  // A key while the view has the focus; false, for the toolkit to pass the
  // key on, while keyboard play is off.
  bool PlayByKey(PlayKey key);

 protected:
  void HoldPicture(picture::Surface surface) {
    canvas_ = std::make_unique<picture::Canvas>(std::move(surface));
  }

 private:
  // Keyboard play was turned on or off: the focus the view takes.
  virtual void KeyboardPlayChanged(bool /*on*/) {}
  // The current part moved from `before`: the marks to repaint, the focus a
  // screen reader follows.
  virtual void CurrentPartMoved(std::int32_t /*before*/) {}

  std::unique_ptr<picture::Canvas> canvas_;  // made when first needed
  bool keyboard_play_ = false;
  std::int32_t current_part_ = 1;
};

}  // namespace veldamo::ui
