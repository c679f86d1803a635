// A panel: a rectangle in the button-face colour with up to two 1-pixel
// bevels and a caption centred under its children.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TPanel : public TControl {
 public:
  explicit TPanel(TControl* parent);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

  void SetBevelOuter(TPanelBevel bevel);
  void SetBevelInner(TPanelBevel bevel);

 private:
  void Paint(HDC__* dc) override;

  std::string caption_;
  TPanelBevel outer_ = TPanelBevel::bvRaised;
  TPanelBevel inner_ = TPanelBevel::bvNone;
};

}  // namespace veldamo::ui
