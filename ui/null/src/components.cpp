/*
 * Gives the null form and label their behaviour: a form closes through the application and clicks
 * accelerators by the shared rule, and a label lays out and resizes after every caption or font
 * change.
 */
#include <algorithm>
#include <utility>

#include "ui/tapplication.h"
#include "ui/tbutton.h"
#include "ui/tcomponent.h"
#include "ui/tform.h"
#include "ui/tlabel.h"

namespace veldamo::ui {

TForm::TForm() : TControl(nullptr) {}

void TForm::Close() {
  closed_ = true;
  shown_ = false;
  if (Application() != nullptr) Application()->FormClosed(this);
}

// Only the Alt and Ctrl bits of `shift` reach the chord, with whether a button has the focus.
bool TForm::KeyPress(char32_t character, TShiftState shift) {
  return ClickAcceleratorIn(*this, KeyChord{character, (shift & ssAlt) != 0, (shift & ssCtrl) != 0,
                                            false, focus_ != nullptr});
}

TLabel::TLabel(TControl* parent) : TControl(parent) { AutoSize(); }

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  AutoSize();
}

void TLabel::SetFont(const TFont& font) {
  SetFontData(font);
  AutoSize();
}

void TLabel::AutoSize() {
  const int height = Font().height;
  // Pitch is the font height and the average width half of it: at height 12, "ab" measures 12, and
  // "日" (three bytes) also 12, since continuation bytes add nothing.
  layout_ = LayOutLabel(caption_, height, height / 2, [height](std::string_view text) {
    int width = 0;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80U) {
        width += height / 2;
      } else if ((byte & 0xC0U) != 0x80U) {
        width += height;  // the lead byte of a wider character
      }
    }
    return width;
  });
  // The label keeps its position and takes the layout's size.
  SetGeometry(Bounds().left, Bounds().top, layout_.width, layout_.height);
}

}  // namespace veldamo::ui
