#include "ui/tbutton.h"

#include "wide_text.h"
#include "windows_api.h"

namespace veldamo::ui {

TButton::TButton(TControl* parent) : TControl(parent) {
  // A plain push button, a tab stop; never the default button.
  CreateHandle(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP);
  // The parent finds the button of a click here.
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TButton::SetCaption(const std::string& caption) {
  KeepCaption(caption);
  SetWindowTextW(Handle(), native::Widen(caption).c_str());
}

bool TButton::Clickable() const {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
  return (style & WS_DISABLED) == 0 && (style & WS_VISIBLE) != 0;
}

void TButton::ClickByAccelerator() { SendMessageW(Handle(), BM_CLICK, 0, 0); }

}  // namespace veldamo::ui
