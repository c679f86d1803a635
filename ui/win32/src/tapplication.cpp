#include "ui/tapplication.h"

#include "native.h"

namespace veldamo::ui {

namespace {
TApplication* g_application = nullptr;
}

TApplication::TApplication() {
  if (g_application == nullptr) g_application = this;
}

TApplication::~TApplication() {
  // The forms go before the screen object and its cursors.
  DestroyForms();
  if (g_application == this) g_application = nullptr;
}

TApplication* Application() { return g_application; }

void TApplication::SetIconResource(const char* name) {
  icon_ = LoadIconA(GetModuleHandleA(nullptr), name);
}

int TApplication::Run() {
  if (MainForm() == nullptr) return 0;
  MainForm()->Show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager: Tab among the buttons, their accelerators with Alt
    // or alone while a button has the focus.
    HWND form = MainForm()->Handle();
    if (IsWindow(form) && IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Every way of closing ends the same way.
  return 0;
}

void TApplication::Terminate() { PostQuitMessage(0); }

}  // namespace veldamo::ui
