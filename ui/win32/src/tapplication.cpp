// The application object's steps that go through Win32.
#include "ui/tapplication.h"

#include "app_window.h"
#include "windows_api.h"

namespace veldamo::ui {

// The title and icon go to the application's window, which the task bar
// and Alt+Tab show.
void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  native::UpdateApplicationWindow();
}

void TApplication::SetIcon(const TIcon& icon) {
  icon_ = icon;
  native::UpdateApplicationWindow();
}

std::optional<int> TApplication::Run() {
  if (MainForm() == nullptr) return 0;
  native::ShowApplicationWindow();
  MainForm()->Show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The accelerators by the shared rule, then the dialog manager: Tab
    // among the buttons.
    HWND form = MainForm()->Handle();
    if (IsWindow(form) && MainForm()->AcceleratorMessage(message.message, message.wParam)) continue;
    if (IsWindow(form) && IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Every way of closing ends the same way.
  native::DestroyApplicationWindow();
  return 0;
}

void TApplication::Terminate() { PostQuitMessage(0); }

}  // namespace veldamo::ui
