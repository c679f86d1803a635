// The control tree, shared by the back ends whose toolkit has none of its
// own (Win32, the browser page, the null back end): a control is made inside
// its parent, which owns it, and takes its parent's font; it has a name and
// bounds in the layout's pixels. A back end's TControl derives from it and
// hears of a new name or new bounds through the two hooks. Also the state of
// a push button on those back ends: its caption and its click.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/accelerator.h"
#include "ui/component.h"
#include "ui/tfont.h"

namespace veldamo::ui {

class ControlBase : public TComponent {
 public:
  ~ControlBase() override;
  ControlBase(const ControlBase&) = delete;
  ControlBase& operator=(const ControlBase&) = delete;

  ControlBase* ParentControl() const { return parent_; }
  const std::vector<std::unique_ptr<ControlBase>>& Children() const { return children_; }

  const std::string& Name() const { return name_; }
  void SetObjectName(std::string name);

  void SetGeometry(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  const TFont& Font() const { return font_; }

 protected:
  explicit ControlBase(ControlBase* parent);
  void SetFontData(const TFont& font) { font_ = font; }
  // Destroys the children now, before the back end lets its own control go.
  void DestroyChildren() { children_.clear(); }

 private:
  virtual void NameChanged() {}
  virtual void GeometryChanged() {}

  ControlBase* parent_;
  std::vector<std::unique_ptr<ControlBase>> children_;
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TFont font_;
};

// What the shared window code does to any control (ui/backend.h).
inline void SetName(ControlBase* control, const char* name) { control->SetObjectName(name); }
inline void SetBounds(ControlBase* control, int left, int top, int width, int height) {
  control->SetGeometry(left, top, width, height);
}

// Clicks the button among the controls inside `window` (depth first, in the
// order they were made) that the chord asks for, by the shared rule of
// ui/accelerator.h. False if none.
bool ClickAcceleratorIn(const ControlBase& window, const KeyChord& chord);

// A push button's caption (UTF-8, its "&" marking the accelerator) and
// click, for the back ends with the control tree above.
class ButtonBase : public AcceleratedButton {
 public:
  const std::string& Caption() const { return caption_; }
  // Runs OnClick, as a press of the button does.
  void Click();
  TNotifyEvent OnClick;

  std::string AcceleratorCaption() const override { return caption_; }
  bool Clickable() const override { return true; }
  void ClickByAccelerator() override { Click(); }

 protected:
  void KeepCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  std::string caption_;
};

}  // namespace veldamo::ui
