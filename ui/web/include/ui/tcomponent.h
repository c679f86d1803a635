// The component layer in the browser: every control is an element of the
// page, made and changed through the page script (src/page.js), and known
// to it by a number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/tcolor.h"
#include "ui/component.h"
#include "ui/tfont.h"

namespace veldamo::ui {

// A control made inside its parent, which owns it; it takes its parent's
// font. Positions and sizes are CSS pixels.
class TControl : public TComponent {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int Id() const { return id_; }
  TControl* Parent() const { return parent_; }
  const std::string& Name() const { return name_; }
  void SetObjectName(std::string name);
  void SetGeometry(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const TFont& Font() const { return font_; }

  // The control with page number `id`, or nullptr.
  static TControl* FromId(int id);
  // One more than the highest page number given.
  static int Count();

 protected:
  // `kind` is the element the page makes: see src/page.h.
  TControl(TControl* parent, int kind);
  void SetFontData(const TFont& font) { font_ = font; }
  // After SetGeometry: what a control draws for its size.
  virtual void Resized() {}

 private:
  TControl* parent_;
  int id_;
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TFont font_;
  std::vector<std::unique_ptr<TControl>> children_;
};

inline void SetName(TControl* control, const char* name) { control->SetObjectName(name); }
inline void SetBounds(TControl* control, int left, int top, int width, int height) {
  control->SetGeometry(left, top, width, height);
}
// Tab follows the page's order, in which the window makes its buttons; both
// become tab stops.
void SetTabOrder(TControl* first, TControl* second);

}  // namespace veldamo::ui
