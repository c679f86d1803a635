#include "ui/timage.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "accessible_picture.h"
#include "desktop.h"
#include "ui/tscreen.h"
#include "window_classes.h"

namespace veldamo::ui {

namespace {

// The focus mark round the part, in device pixels.
RECT MarkBox(std::int32_t cell) {
  const PixelRect box = FocusMarkBox(cell);
  const int scale = native::Scale();
  return RECT{box.left * scale, box.top * scale, box.right * scale, box.bottom * scale};
}

std::optional<PlayKey> PlayKeyOf(std::uintptr_t key) {
  switch (key) {
    case VK_LEFT: return PlayKey::kLeft;
    case VK_UP: return PlayKey::kUp;
    case VK_RIGHT: return PlayKey::kRight;
    case VK_DOWN: return PlayKey::kDown;
    case VK_HOME: return PlayKey::kHome;
    case VK_END: return PlayKey::kEnd;
    case VK_SPACE: return PlayKey::kSpace;
    case VK_RETURN: return PlayKey::kEnter;
    default: return std::nullopt;
  }
}

}  // namespace

TImage::TImage(TControl* parent) : TControl(parent) { CreateHandle(native::kImageClass, 0); }

void TImage::SetPicture(picture::Surface surface) {
  HoldPicture(std::move(surface));
  Invalidate();
}

void TImage::RepaintNow(picture::DirtyRect area) {
  if (area.Empty()) return;
  const int scale = native::Scale();
  const RECT changed{area.left * scale, area.top * scale, area.right * scale, area.bottom * scale};
  InvalidateRect(Handle(), &changed, FALSE);
  UpdateWindow(Handle());
}

void TImage::Paint(HDC dc) {
  const int scale = native::Scale();
  // Only the part of the visible half that needs painting, in picture
  // pixels (whole blocks at a scale above 1).
  RECT clip{};
  if (GetClipBox(dc, &clip) == ERROR) {
    clip = RECT{0, 0, picture::kViewWidth * scale, picture::kHeight * scale};
  }
  const auto down = [scale](LONG v) { return static_cast<int>(v) / scale; };
  const auto up = [scale](LONG v) { return (static_cast<int>(v) + scale - 1) / scale; };
  const picture::DirtyRect area{std::max(0, down(clip.left)), std::max(0, down(clip.top)),
                                std::min(picture::kViewWidth, up(clip.right)),
                                std::min(picture::kHeight, up(clip.bottom))};
  if (area.Empty()) return;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // A top-down 32-bit DIB of that area: true colour whatever the screen's
  // depth; the top byte of each pixel is ignored.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  picture::CopyAsXrgb(Canvas().surface(), area, pixels.data(), width);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Each pixel a whole block at a scale above 1, never smoothed.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, area.left * scale, area.top * scale, width * scale, height * scale, 0, 0, width,
                height, pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  // For a sighted helper beside a screen reader's user: the current part,
  // only while the view has the focus.
  if (KeyboardPlay() && GetFocus() == Handle()) {
    const RECT mark = MarkBox(CurrentPart());
    DrawFocusRect(dc, &mark);
  }
}

void TImage::KeyboardPlayChanged(bool on) {
  auto style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  style = on ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  SetWindowLongPtrW(Handle(), GWL_STYLE, style);
  if (!on && GetFocus() == Handle()) {
    // The focus goes on to the next control, as Tab would take it.
    HWND form = GetAncestor(Handle(), GA_ROOT);
    if (HWND next = GetNextDlgTabItem(form, Handle(), FALSE); next != nullptr) SetFocus(next);
  }
  InvalidateMark(CurrentPart());
}

void TImage::InvalidateMark(std::int32_t cell) {
  const RECT mark = MarkBox(cell);
  InvalidateRect(Handle(), &mark, FALSE);
}

void TImage::CurrentPartMoved(std::int32_t before) {
  InvalidateMark(before);
  InvalidateMark(CurrentPart());
  if (GetFocus() == Handle()) {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, CurrentPart());
  }
}

void TImage::Press(TMouseButton button, std::uintptr_t wparam, std::intptr_t lparam) {
  const int scale = native::Scale();
  const int x = static_cast<short>(LOWORD(lparam)) / scale;
  const int y = static_cast<short>(HIWORD(lparam)) / scale;
  TShiftState shift = 0;
  if ((wparam & MK_SHIFT) != 0) shift |= ssShift;
  if ((wparam & MK_CONTROL) != 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if ((wparam & MK_LBUTTON) != 0) shift |= ssLeft;
  if ((wparam & MK_RBUTTON) != 0) shift |= ssRight;
  if ((wparam & MK_MBUTTON) != 0) shift |= ssMiddle;
  MouseDown(button, shift, x, y);
}

std::optional<std::intptr_t> TImage::Message(unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam) {
  switch (message) {
    // The class has no CS_DBLCLKS, so a double click comes as two presses;
    // a double-click message is a press all the same.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(TMouseButton::mbLeft, wparam, lparam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      Press(TMouseButton::mbRight, wparam, lparam);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      Press(TMouseButton::mbMiddle, wparam, lparam);
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lparam) == OBJID_CLIENT) {
        return native::ReturnAccessible(native::NewPictureAccessible(Handle()), wparam);
      }
      return std::nullopt;
    case WM_GETDLGCODE: {
      if (!KeyboardPlay()) return std::nullopt;
      // The arrows, and Space and Enter, are the view's; Tab stays the
      // dialog manager's.
      std::intptr_t code = DLGC_WANTARROWS;
      const auto* pending = reinterpret_cast<const MSG*>(lparam);
      if (pending != nullptr && pending->message == WM_KEYDOWN &&
          (pending->wParam == VK_RETURN || pending->wParam == VK_SPACE ||
           pending->wParam == VK_HOME || pending->wParam == VK_END)) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN: {
      const std::optional<PlayKey> key = PlayKeyOf(wparam);
      if (key && PlayByKey(*key)) return 0;
      return std::nullopt;
    }
    case WM_SETFOCUS:
      InvalidateMark(CurrentPart());
      NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT,
                     KeyboardPlay() ? CurrentPart() : CHILDID_SELF);
      return 0;
    case WM_KILLFOCUS:
      InvalidateMark(CurrentPart());
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        ::SetCursor(ScreenCursor(cursor_number_));
        return TRUE;
      }
      return std::nullopt;
    default:
      return TControl::Message(message, wparam, lparam);
  }
}

}  // namespace veldamo::ui
