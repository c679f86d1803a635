// Contract (ui/backend.h), ui/tpanel.h: TPanel.
// A panel: an element with its bevels' edges as rectangles of the light and
// dark edge colours, and its caption centred under its children.
#pragma once

#include <string>

#include "ui/bevel.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TPanel : public TControl, public BevelledPanel {
 public:
  explicit TPanel(TControl* parent);

  void SetCaption(const std::string& caption);

 private:
  // Draws the edges again for the panel's size and bevels.
  void DrawBevels();
  void BevelChanged() override { DrawBevels(); }
  void Resized() override { DrawBevels(); }
};

}  // namespace veldamo::ui
