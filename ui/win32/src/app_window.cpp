#include "app_window.h"

#include "ui/tapplication.h"
#include "ui/tform.h"
#include "wide_text.h"

namespace veldamo::ui::native {

namespace {

constexpr wchar_t kApplicationClass[] = L"VeldamoApplication";
// A caption, a system menu and a minimise box: what the task bar offers for
// the button (restore, minimise, close); no size, so nothing of it shows.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;

HWND application_window = nullptr;

HWND MainFormHandle() {
  if (Application() == nullptr || Application()->MainForm() == nullptr) return nullptr;
  const HWND form = Application()->MainForm()->Handle();
  return IsWindow(form) ? form : nullptr;
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // Chosen from the task bar or Alt+Tab: the form takes the activation.
      if (LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0) {
        if (const HWND form = MainFormHandle(); form != nullptr && IsWindowVisible(form)) {
          SetActiveWindow(form);
        }
      }
      return 0;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_RESTORE) {
        const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
        if (const HWND form = MainFormHandle(); form != nullptr) {
          ShowWindow(form, SW_SHOW);
          SetActiveWindow(form);
        }
        return result;
      }
      break;
    case WM_CLOSE:
      // "Close window" on the task bar button: as closing the main form.
      if (const HWND form = MainFormHandle(); form != nullptr) {
        SendMessageW(form, WM_CLOSE, 0, 0);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterApplicationClass() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = ApplicationProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kApplicationClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

}  // namespace

HWND ApplicationWindow() {
  if (application_window != nullptr && IsWindow(application_window)) return application_window;
  RegisterApplicationClass();
  // At the screen's centre, where a zero-sized window's place is moot but
  // the system still takes it for the program's.
  application_window =
      CreateWindowExW(0, kApplicationClass, L"", kStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                      GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                      GetModuleHandleW(nullptr), nullptr);
  UpdateApplicationWindow();
  return application_window;
}

void UpdateApplicationWindow() {
  if (application_window == nullptr || Application() == nullptr) return;
  SetWindowTextW(application_window, Widen(Application()->Title()).c_str());
  if (Application()->Icon() != nullptr) {
    const auto icon = reinterpret_cast<LPARAM>(Application()->Icon());
    SendMessageW(application_window, WM_SETICON, ICON_BIG, icon);
    SendMessageW(application_window, WM_SETICON, ICON_SMALL, icon);
  }
}

void ShowApplicationWindow() {
  if (const HWND window = ApplicationWindow(); !IsWindowVisible(window)) {
    ShowWindow(window, SW_SHOWNOACTIVATE);
  }
}

void MinimiseApplication() {
  ShowWindow(ApplicationWindow(), SW_MINIMIZE);
  // The system hides owned pop-ups with their owner; the form is hidden
  // here whatever its style.
  if (const HWND form = MainFormHandle(); form != nullptr) ShowWindow(form, SW_HIDE);
}

void DestroyApplicationWindow() {
  if (application_window != nullptr && IsWindow(application_window)) {
    DestroyWindow(application_window);
  }
  application_window = nullptr;
}

}  // namespace veldamo::ui::native
