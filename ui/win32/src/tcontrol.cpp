/*
 * Gives each component its Win32 window and the message handling its own class leaves to the base.
 * Subclass constructors call CreateHandle, which passes this as the creation parameter so the
 * window procedure can route messages back. Positions and sizes are kept in logical units and
 * multiplied by native::Scale on the way to Win32, so at scale 2 a Left of 10 becomes 20 device
 * pixels.
 */
#include <utility>

#include "announcer.h"
#include "app_window.h"
#include "desktop.h"
#include "ui/tcomponent.h"
#include "window_classes.h"

namespace veldamo::ui {

TControl::~TControl() {
  DestroyChildren();
  // The user data is cleared first, so messages sent while the window is destroyed no longer reach
  // this object.
  if (handle_ != nullptr && IsWindow(handle_)) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
}

void TControl::CreateHandle(const wchar_t* window_class, unsigned long style,
                            unsigned long ex_style) {
  native::RegisterClasses();
  // A control's window is its parent's child; a form's is owned by the
  // application's window.
  HWND parent = Parent() != nullptr ? Parent()->Handle() : native::ApplicationWindow();
  if (Parent() != nullptr) style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  const int scale = native::Scale();
  handle_ = CreateWindowExW(ex_style, window_class, L"", style, Left() * scale, Top() * scale,
                            Width() * scale, Height() * scale, parent, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (Parent() != nullptr) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(native::FontHandle(Font())), FALSE);
  }
}

// Only child windows follow the stored geometry here.
void TControl::GeometryChanged() {
  if (handle_ != nullptr && Parent() != nullptr) {
    const int scale = native::Scale();
    SetWindowPos(handle_, nullptr, Left() * scale, Top() * scale, Width() * scale, Height() * scale,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TControl::Invalidate() {
  if (handle_ != nullptr) InvalidateRect(handle_, nullptr, FALSE);
}

void TControl::Paint(HDC dc) {
  RECT box{};
  GetClientRect(handle_, &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
}

std::optional<std::intptr_t> TControl::Message(unsigned message, std::uintptr_t wparam,
                                               std::intptr_t lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(handle_, &paint);
      Paint(dc);
      EndPaint(handle_, &paint);
      return 0;
    }
    // The background is not erased, because Paint fills the whole client area itself.
    case WM_ERASEBKGND:
      return 1;
    case WM_GETOBJECT:
      // The status area's alert, the latest announcement's words.
      return native::AlertObject(handle_, wparam, lparam);
    default:
      // Unhandled messages go on to the default window procedure.
      return std::nullopt;
  }
}

// Puts second just after first in the z-order, which is the order Tab follows among the children.
void SetTabOrder(TControl* first, TControl* second) {
  SetWindowPos(second->Handle(), first->Handle(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace veldamo::ui
