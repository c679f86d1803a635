/*
 * The picture control's side of play: mouse presses go to its OnMouseDown handler, and keyboard
 * play moves a current part and presses it. A keyboard press is sent as a left-button press at the
 * part's seed point, so both ways of playing reach the same handler. Hooks report changes to
 * keyboard play and to the current part.
 */
#include "ui/picture_holder.h"

#include "picture/hit.h"
#include "puzzle/board.h"
#include "ui/announce.h"

namespace veldamo::ui {

namespace {
bool IsCell(std::int32_t cell) { return cell >= 1 && cell <= kCellCount; }
}  // namespace

void PictureHolder::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(dynamic_cast<TComponent*>(this), button, shift, x, y);
}

void PictureHolder::PressPart(std::int32_t cell) {
  if (!IsCell(cell)) return;
  const CellInfo& info = CellTableEntry(cell);
  // A left-button press with no modifiers, exactly like a mouse click on that pixel.
  MouseDown(TMouseButton::mbLeft, 0, info.x, info.y);
}

std::int32_t PictureHolder::PartAt(int x, int y) { return picture::HitTest(Canvas(), x, y); }

std::string PictureHolder::PartName(std::int32_t cell) {
  // The shade is read from what the canvas shows, not from the game state.
  return announce::PartLabel(cell, picture::ShownShade(Canvas(), cell));
}

void PictureHolder::SetKeyboardPlay(bool on) {
  // The hook runs only on an actual change.
  if (on == keyboard_play_) return;
  keyboard_play_ = on;
  KeyboardPlayChanged(on);
}

void PictureHolder::MoveToPart(std::int32_t cell) {
  if (!IsCell(cell)) return;
  const std::int32_t before = current_part_;
  current_part_ = cell;
  // The hook is given the previous part, so both the old and the new place can be redrawn.
  CurrentPartMoved(before);
}

void PictureHolder::Play(PartCommand command) {
  switch (command) {
    case PartCommand::kPrevious: MoveToPart(MovePart(current_part_, PartKey::kPrevious)); break;
    case PartCommand::kNext: MoveToPart(MovePart(current_part_, PartKey::kNext)); break;
    case PartCommand::kFirst: MoveToPart(MovePart(current_part_, PartKey::kFirst)); break;
    case PartCommand::kLast: MoveToPart(MovePart(current_part_, PartKey::kLast)); break;
    case PartCommand::kPress: PressPart(current_part_); break;
  }
}

bool PictureHolder::PlayByKey(PlayKey key) {
  // Returns false while keyboard play is off, so the key can be handled elsewhere.
  if (!keyboard_play_) return false;
  Play(CommandFor(key));
  return true;
}

}  // namespace veldamo::ui
