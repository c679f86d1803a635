/*
 * Keeps the tree of controls: each control registers itself with its parent and starts from the
 * parent's font. Setters store the value and then call a change hook. ClickAcceleratorIn walks the
 * whole tree depth first, collecting accelerated buttons with parents before their descendants,
 * and lets the accelerator rules pick one.
 */
#include "ui/control_base.h"

#include <utility>

namespace veldamo::ui {

namespace {

void CollectButtons(const ControlBase& control, std::vector<AcceleratedButton*>& buttons) {
  for (const auto& child : control.Children()) {
    if (auto* button = dynamic_cast<AcceleratedButton*>(child.get())) buttons.push_back(button);
    CollectButtons(*child, buttons);
  }
}

}  // namespace

ControlBase::ControlBase(ControlBase* parent) : parent_(parent) {
  if (parent_ != nullptr) {
    // The font is copied once at construction; later changes to the parent's font do not reach the
    // child.
    font_ = parent_->font_;
    parent_->children_.emplace_back(this);
  }
}

ControlBase::~ControlBase() = default;

void ControlBase::SetObjectName(std::string name) {
  name_ = std::move(name);
  NameChanged();
}

void ControlBase::SetGeometry(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  GeometryChanged();
}

bool ClickAcceleratorIn(const ControlBase& window, const KeyChord& chord) {
  std::vector<AcceleratedButton*> buttons;
  CollectButtons(window, buttons);
  return ClickAccelerator(chord, buttons);
}

void ButtonBase::Click() {
  // A button that is not also a TComponent passes a null sender.
  if (OnClick) OnClick(dynamic_cast<TComponent*>(this));
}

}  // namespace veldamo::ui
