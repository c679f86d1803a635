#include "window_classes.h"

#include "ui/tcomponent.h"

namespace veldamo::ui::native {

namespace {

// Every component's window goes to its TControl, kept in the window's user
// data from the first message on.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (control != nullptr && control->Handle() == window) {
    if (const auto result = control->Message(message, wparam, lparam)) return *result;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Register(const wchar_t* name, HBRUSH background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // No CS_DBLCLKS: the second press of a double click stays a press.
  window_class.lpfnWndProc = ControlProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace

void RegisterClasses() {
  static const bool registered = [] {
    const auto face = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    Register(kFormClass, face);
    Register(kPanelClass, face);
    Register(kLabelClass, nullptr);
    Register(kImageClass, nullptr);
    return true;
  }();
  (void)registered;
}

}  // namespace veldamo::ui::native
