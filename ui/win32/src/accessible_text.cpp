/*
 * Gives a label or the announcement area an accessible object with a fixed name and role, set at
 * construction and returned for any child id. Every state it reports adds read-only to the base
 * state; the two makers differ only in the role they pass.
 */
#include "accessible_text.h"

#include <utility>

namespace veldamo::ui::native {

namespace {

class TextAccessible : public AccessibleObject {
 public:
  TextAccessible(HWND window, std::wstring text, long role)
      : AccessibleObject(window), text_(std::move(text)), role_(role) {}

 protected:
  std::wstring Name(long /*child*/) const override { return text_; }
  long Role(long /*child*/) const override { return role_; }
  // Read-only is added to the base state, never in its place.
  long State(long child) const override {
    return AccessibleObject::State(child) | STATE_SYSTEM_READONLY;
  }

 private:
  std::wstring text_;
  long role_;
};

}  // namespace

AccessibleObject* NewTextAccessible(HWND label, std::wstring text) {
  return new TextAccessible(label, std::move(text), ROLE_SYSTEM_STATICTEXT);
}

AccessibleObject* NewAlertAccessible(HWND area, std::wstring words) {
  return new TextAccessible(area, std::move(words), ROLE_SYSTEM_ALERT);
}

}  // namespace veldamo::ui::native
