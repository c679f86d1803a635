// Contract (ui/backend.h), ui/tpanel.h: TPanel.
// A panel with no window: its caption and bevels.
#pragma once

#include <string>

#include "ui/bevel.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TPanel : public TControl, public BevelledPanel {
 public:
  explicit TPanel(TControl* parent) : TControl(parent) {}

  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

  // The bevels' edges in the panel's own pixels.
  PanelBevels Edges() const { return Bevels({0, 0, Bounds().width, Bounds().height}, 1); }

 private:
  void BevelChanged() override {}

  std::string caption_;
};

}  // namespace veldamo::ui
