#include <algorithm>
#include <utility>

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

// The enabled button among `control`'s descendants whose accelerator it is.
TButton* ButtonFor(const TControl& control, char32_t accelerator) {
  for (const auto& child : control.Children()) {
    if (auto* button = dynamic_cast<TButton*>(child.get());
        button != nullptr && AcceleratorOf(button->Caption()) == accelerator) {
      return button;
    }
    if (TButton* inside = ButtonFor(*child, accelerator)) return inside;
  }
  return nullptr;
}

}  // namespace

bool TForm::KeyPress(char32_t character, TShiftState shift) {
  const KeyChord chord{character, (shift & ssAlt) != 0, (shift & ssCtrl) != 0, false,
                       focus_ != nullptr};
  const char32_t accelerator = AcceleratorFor(chord);
  if (accelerator == 0) return false;
  TButton* button = ButtonFor(*this, accelerator);
  if (button == nullptr) return false;
  button->Click();
  return true;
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
