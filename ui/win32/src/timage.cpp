#include "ui/timage.h"

#include <utility>
#include <vector>

#include "native.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

TImage::TImage(TControl* parent) : TControl(parent) { CreateHandle(native::kImageClass, 0); }

picture::Canvas& TImage::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<picture::Canvas>();
  return *canvas_;
}

void TImage::SetPicture(picture::Surface surface) {
  canvas_ = std::make_unique<picture::Canvas>(std::move(surface));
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
  // The visible half as a top-down 32-bit DIB: a TColor is 0x00BBGGRR, a DIB
  // pixel 0x00RRGGBB. True colour whatever the screen's depth.
  constexpr int kWidth = picture::kViewWidth;
  constexpr int kHeight = picture::kHeight;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  const std::span<const TColor> surface = Canvas().surface().Pixels();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor c = surface[static_cast<std::size_t>(y * picture::kWidth + x)];
      pixels[static_cast<std::size_t>(y * kWidth + x)] =
          (c & 0xFFU) << 16U | (c & 0xFF00U) | (c >> 16U & 0xFFU);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Each pixel a whole block at a scale above 1, never smoothed.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, kWidth * scale, kHeight * scale, 0, 0, kWidth, kHeight, pixels.data(),
                &info, DIB_RGB_COLORS, SRCCOPY);
}

void TImage::Press(TMouseButton button, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!OnMouseDown) return;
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
  OnMouseDown(this, button, shift, x, y);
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
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        ::SetCursor(Screen() != nullptr ? Screen()->Cursor(cursor_number_)
                                        : LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
      }
      return std::nullopt;
    default:
      return TControl::Message(message, wparam, lparam);
  }
}

}  // namespace veldamo::ui
