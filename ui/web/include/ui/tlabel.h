// Contract (ui/backend.h), ui/tlabel.h: TLabel.
// A label: its text as runs of the page placed by the shared layout, lines
// one font height apart, measured by the page in the label's font.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TLabel : public TControl {
 public:
  explicit TLabel(TControl* parent);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetFont(const TFont& font);
  void SetColor(TColor background);

 private:
  void AutoSize();

  std::string caption_;
};

}  // namespace veldamo::ui
