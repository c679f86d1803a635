// The application object's steps that go through Win32.
#include "ui/tapplication.h"

#include "native.h"

namespace veldamo::ui {

// The task bar shows the main form's caption; the title is kept for asking.
void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::SetIcon(const TIcon& icon) { icon_ = icon; }

int TApplication::Run() {
  if (MainForm() == nullptr) return 0;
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
  return 0;
}

void TApplication::Terminate() { PostQuitMessage(0); }

}  // namespace veldamo::ui
