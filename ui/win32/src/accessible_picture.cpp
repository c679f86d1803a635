/*
 * Presents the picture view to MSAA screen readers as one graphic with kCellCount push-button
 * children, one for each part. Every query reads the view's TImage from the window's user data and
 * answers with empty, false or the view itself once that is gone. Names come from PartName, and
 * presses and moves go back to PressPart and MoveToPart. Focus is claimed only while KeyboardPlay
 * is on. A part's box is taken from PartBox in layout pixels, multiplied by Scale and moved to
 * screen coordinates, and hit tests undo the same steps through PartAt.
 */
#include "accessible_picture.h"

#include "desktop.h"
#include "puzzle/board.h"
#include "ui/announce.h"
#include "ui/part_keys.h"
#include "ui/timage.h"
#include "wide_text.h"

namespace veldamo::ui::native {

namespace {

class PictureAccessible : public AccessibleObject {
 public:
  using AccessibleObject::AccessibleObject;

 protected:
  // Null once the window is no longer alive, so every caller below checks it before use.
  TImage* Image() const {
    return Alive() ? reinterpret_cast<TImage*>(GetWindowLongPtrW(Window(), GWLP_USERDATA))
                   : nullptr;
  }

  // Fixed even while the image is gone, so a child id can outlive its TImage; Name and the others
  // then answer empty or false.
  long Children() const override { return kCellCount; }

  std::wstring Name(long child) const override {
    if (child == CHILDID_SELF) return Widen(texts::Tr(announce::kPictureName));
    TImage* image = Image();
    if (image == nullptr) return {};
    return Widen(image->PartName(child));
  }

  long Role(long child) const override {
    return child == CHILDID_SELF ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_PUSHBUTTON;
  }

  // With the window focused and CurrentPart 3, both the view itself and child 3 report focused;
  // outside keyboard play nothing is focusable.
  long State(long child) const override {
    long state = AccessibleObject::State(child);
    TImage* image = Image();
    if (image == nullptr || !image->KeyboardPlay()) return state;
    state |= STATE_SYSTEM_FOCUSABLE;
    const bool focused = GetFocus() == Window();
    if (focused && (child == CHILDID_SELF || child == image->CurrentPart())) {
      state |= STATE_SYSTEM_FOCUSED;
    }
    return state;
  }

  std::wstring DefaultAction(long child) const override {
    return child == CHILDID_SELF ? std::wstring() : Widen(texts::Tr(announce::kPressName));
  }

  // The view itself has no action, so it fails; a child id is passed unchanged to PressPart as the
  // part number.
  bool DoDefaultAction(long child) override {
    TImage* image = Image();
    if (child == CHILDID_SELF || image == nullptr) return false;
    image->PressPart(child);
    return true;
  }

  // Fails while the focus is in another window; otherwise it names the current part in keyboard
  // play and the view itself when not.
  bool Focused(long* child) const override {
    TImage* image = Image();
    if (image == nullptr || GetFocus() != Window()) return false;
    *child = image->KeyboardPlay() ? image->CurrentPart() : CHILDID_SELF;
    return true;
  }

  // Only a take-focus request in keyboard play succeeds; the window is focused first, then the
  // part is made current.
  bool Select(long flags, long child) override {
    TImage* image = Image();
    if ((flags & SELFLAG_TAKEFOCUS) == 0 || image == nullptr || !image->KeyboardPlay()) {
      return false;
    }
    SetFocus(Window());
    if (child != CHILDID_SELF) image->MoveToPart(child);
    return true;
  }

  // A part box at (10, 20), 5 by 6, at scale 2 becomes client corner (20, 40), 10 by 12, then
  // moves by the window's screen position.
  RECT Box(long child) const override {
    if (child == CHILDID_SELF) return AccessibleObject::Box(child);
    const PixelRect box = PartBox(child);
    const int scale = Scale();
    POINT corner{box.left * scale, box.top * scale};
    ClientToScreen(Window(), &corner);
    return RECT{corner.x, corner.y, corner.x + box.Width() * scale, corner.y + box.Height() * scale};
  }

  // The reverse of Box: a point at client (41, 9) at scale 2 asks PartAt for (20, 4) by integer
  // division.
  long ChildAt(POINT screen) const override {
    TImage* image = Image();
    if (image == nullptr) return CHILDID_SELF;
    ScreenToClient(Window(), &screen);
    const int scale = Scale();
    return image->PartAt(static_cast<int>(screen.x) / scale, static_cast<int>(screen.y) / scale);
  }
};

}  // namespace

// The object holds only the window, so it always reads the current TImage rather than one fixed
// here.
AccessibleObject* NewPictureAccessible(HWND image) { return new PictureAccessible(image); }

}  // namespace veldamo::ui::native
