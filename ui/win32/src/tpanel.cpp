/*
 * Draws a panel face with a bevelled edge and an optional single-line caption centred within the
 * inner bevel. The bevel rectangles come from the shared Bevels and EdgesToDraw, and this code
 * only maps them to system colours.
 */
#include "ui/tpanel.h"

#include "desktop.h"
#include "wide_text.h"
#include "window_classes.h"

namespace veldamo::ui {

TPanel::TPanel(TControl* parent) : TControl(parent) {
  // Its children are drawn over it, never under its caption.
  CreateHandle(native::kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(Handle(), native::Widen(caption).c_str());
  // Invalidated so the new caption is drawn; the panel's size stays.
  Invalidate();
}

void TPanel::Paint(HDC dc) {
  RECT box{};
  GetClientRect(Handle(), &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  // Each bevel pixel a whole block at a scale above 1.
  const PanelBevels bevels = Bevels({box.left, box.top, box.right, box.bottom}, native::Scale());
  for (const BevelEdge& edge : EdgesToDraw(bevels)) {
    const RECT r{edge.rect.left, edge.rect.top, edge.rect.right, edge.rect.bottom};
    FillRect(dc, &r,
             GetSysColorBrush(edge.shade == EdgeShade::kLight ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
  }
  const PixelRect& inside = bevels.inner.inside;
  box = RECT{inside.left, inside.top, inside.right, inside.bottom};
  if (!caption_.empty()) {
    const std::wstring text = native::Widen(caption_);
    HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, native::ColorRef(Font().color));
    // DT_NOPREFIX keeps an ampersand in the caption as written rather than turning it into an
    // underline.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  }
}

}  // namespace veldamo::ui
