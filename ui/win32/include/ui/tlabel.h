// Contract (ui/backend.h), ui/tlabel.h: TLabel.
// A label: opaque, left-aligned text that sizes itself to its caption. Line
// feeds break lines, nothing else does; lines are one character height apart.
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

  // The label's own font (with its colour) and background; until set it
  // takes its parent's font on the button face.
  void SetFont(const TFont& font);
  void SetColor(TColor background);

  // A screen reader asks for the label as static text with its caption.
  std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;

 private:
  // The caption's runs in the font selected into `dc`, in device pixels.
  LabelLayout Layout(HDC__* dc) const;
  void AutoSize();
  void Paint(HDC__* dc) override;

  std::string caption_;
  TColor background_ = clBtnFace;
};

}  // namespace veldamo::ui
