// Contract (ui/backend.h), ui/tpanel.h: TPanel.
// A panel: a rectangle in the button-face colour with up to two 1-pixel
// bevels and a caption centred under its children.
#pragma once

#include <string>

#include "ui/bevel.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TPanel : public TControl, public BevelledPanel {
 public:
  explicit TPanel(TControl* parent);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

 private:
  void Paint(HDC__* dc) override;
  void BevelChanged() override { Invalidate(); }

  std::string caption_;
};

}  // namespace veldamo::ui
