// Contract (ui/backend.h), ui/tlabel.h: TLabel.
// A label with no window: its caption, font and colour, and the layout the
// shared code gives it, measured in a font whose half-width characters (the
// ASCII ones) are half its height wide and every other character its height.
#pragma once

#include <string>

#include "ui/label_layout.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TLabel : public TControl {
 public:
  explicit TLabel(TControl* parent);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetFont(const TFont& font);
  void SetColor(TColor background) { background_ = background; }
  TColor Color() const { return background_; }

  const LabelLayout& Layout() const { return layout_; }

 private:
  void AutoSize();

  std::string caption_;
  TColor background_ = clBtnFace;
  LabelLayout layout_;
};

}  // namespace veldamo::ui
