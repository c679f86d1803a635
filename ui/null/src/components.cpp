#include <algorithm>
#include <utility>
#include <vector>

#include "ui/tapplication.h"
#include "ui/tbutton.h"
#include "ui/tcomponent.h"
#include "ui/tform.h"
#include "ui/tlabel.h"

namespace veldamo::ui {

TControl::TControl(TControl* parent) : parent_(parent) {
  if (parent_ != nullptr) {
    font_ = parent_->font_;
    parent_->children_.emplace_back(this);
  }
}

TControl::~TControl() = default;

void TControl::SetGeometry(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
}

TForm::TForm() : TControl(nullptr) {}

void TForm::Close() {
  closed_ = true;
  shown_ = false;
  if (Application() != nullptr) Application()->FormClosed(this);
}

namespace {

// The buttons among `control`'s descendants, in the order they were made.
void CollectButtons(const TControl& control, std::vector<AcceleratedButton*>& buttons) {
  for (const auto& child : control.Children()) {
    if (auto* button = dynamic_cast<TButton*>(child.get())) buttons.push_back(button);
    CollectButtons(*child, buttons);
  }
}

}  // namespace

bool TForm::KeyPress(char32_t character, TShiftState shift) {
  const KeyChord chord{character, (shift & ssAlt) != 0, (shift & ssCtrl) != 0, false,
                       focus_ != nullptr};
  std::vector<AcceleratedButton*> buttons;
  CollectButtons(*this, buttons);
  return ClickAccelerator(chord, buttons);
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
  SetGeometry(Bounds().left, Bounds().top, layout_.width, layout_.height);
}

}  // namespace veldamo::ui
