#include "ui/tform.h"

#include <algorithm>

#include "accessibility_events.h"
#include "app_window.h"
#include "desktop.h"
#include "ui/accelerator.h"
#include "ui/geometry.h"
#include "ui/tapplication.h"
#include "ui/tbutton.h"
#include "wide_text.h"
#include "window_classes.h"

namespace veldamo::ui {

namespace {

// A single fixed frame: title, system menu, minimise and close; no maximise
// button and no sizing border.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

// Posted to itself once the form is active.
constexpr UINT kActivated = WM_APP + 1;

}  // namespace

TForm::TForm() : TControl(nullptr) {
  CreateHandle(native::kFormClass, kStyle, kExStyle);
  if (Application() != nullptr && Application()->Icon() != nullptr) {
    const auto icon = reinterpret_cast<LPARAM>(Application()->Icon());
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
  }
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(Handle(), native::Widen(caption).c_str());
}

void TForm::SetClientSize(int width, int height) {
  SetGeometry(Left(), Top(), width, height);
  const int scale = native::Scale();
  RECT outer{0, 0, width * scale, height * scale};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show() {
  if (!placed_) {
    placed_ = true;
    if (position_ == TPosition::poScreenCenter) CentreOnScreen();
  }
  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
}

void TForm::CentreOnScreen() {
  // By the outer size, frame included, on the whole primary screen.
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = CentredStart(GetSystemMetrics(SM_CXSCREEN), width);
  const int top = CentredStart(GetSystemMetrics(SM_CYSCREEN), height);
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

bool TForm::AcceleratorMessage(unsigned message, std::uintptr_t wparam) {
  if (message != WM_CHAR && message != WM_SYSCHAR) return false;
  const HWND focus = GetFocus();
  const bool button_has_focus =
      std::any_of(Children().begin(), Children().end(), [focus](const auto& child) {
        const auto* button = dynamic_cast<const TButton*>(child.get());
        return button != nullptr && button->Handle() == focus;
      });
  const KeyChord chord{static_cast<char32_t>(wparam), message == WM_SYSCHAR,
                       GetKeyState(VK_CONTROL) < 0,
                       GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0, button_has_focus};
  return ClickAcceleratorIn(*this, chord);
}

std::optional<std::intptr_t> TForm::Message(unsigned message, std::uintptr_t wparam,
                                            std::intptr_t lparam) {
  switch (message) {
    case WM_COMMAND:
      // A button's click; the dialog manager's Enter and Esc come without a
      // control and do nothing.
      if (HIWORD(wparam) == BN_CLICKED && lparam != 0) {
        const auto button_window = reinterpret_cast<HWND>(lparam);
        if (GetParent(button_window) == Handle()) {
          auto* button = reinterpret_cast<TButton*>(GetWindowLongPtrW(button_window, GWLP_USERDATA));
          if (button != nullptr) button->Click();
        }
      }
      return 0;
    case WM_ACTIVATE:
      // The focus goes back to the button that had it, or to the first.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused != nullptr && IsChild(Handle(), focused)) focus_ = focused;
      } else if (HIWORD(wparam) == 0) {
        HWND target = focus_ != nullptr && IsWindow(focus_)
                          ? focus_
                          : GetNextDlgTabItem(Handle(), nullptr, FALSE);
        if (target != nullptr) SetFocus(target);
        // Once the activation and its focus are told, waiting words follow.
        PostMessageW(Handle(), kActivated, 0, 0);
      }
      return 0;
    case kActivated:
      accessibility::WindowActivated();
      return 0;
    case WM_SETTINGCHANGE:
      // Read again on any change: not every sender names the setting.
      accessibility::ScreenReaderChanged();
      return std::nullopt;
    case WM_SYSCOMMAND:
      // Minimising goes through the application's window, whose task bar
      // button then restores the form.
      if ((wparam & 0xFFF0) == SC_MINIMIZE) {
        native::MinimiseApplication();
        return 0;
      }
      return std::nullopt;
    case WM_CLOSE:
      // No question is asked: the window goes, and with the main form the
      // program.
      DestroyWindow(Handle());
      return 0;
    case WM_QUERYENDSESSION:
      // The user logs off or the system shuts down: nothing is kept, so
      // nothing holds the session up.
      return TRUE;
    case WM_ENDSESSION:
      // The session ends once this returns: the window goes now, as when
      // closed, and the loop ends with exit code 0.
      if (wparam != FALSE) DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      if (Application() != nullptr) Application()->FormClosed(this);
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace veldamo::ui
