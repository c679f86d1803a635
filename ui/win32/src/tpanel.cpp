#include "ui/tpanel.h"

#include "native.h"

namespace veldamo::ui {

namespace {

// A 1-pixel bevel just inside `box`, which then shrinks by that pixel.
void DrawBevel(HDC dc, RECT& box, TPanelBevel bevel, int width) {
  if (bevel == TPanelBevel::bvNone) return;
  const bool raised = bevel == TPanelBevel::bvRaised;
  HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
  HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
  HBRUSH top_left = raised ? light : dark;
  HBRUSH bottom_right = raised ? dark : light;
  RECT edge{box.left, box.top, box.right, box.top + width};
  FillRect(dc, &edge, top_left);
  edge = {box.left, box.top, box.left + width, box.bottom};
  FillRect(dc, &edge, top_left);
  edge = {box.left, box.bottom - width, box.right, box.bottom};
  FillRect(dc, &edge, bottom_right);
  edge = {box.right - width, box.top, box.right, box.bottom};
  FillRect(dc, &edge, bottom_right);
  InflateRect(&box, -width, -width);
}

}  // namespace

TPanel::TPanel(TControl* parent) : TControl(parent) {
  // Its children are drawn over it, never under its caption.
  CreateHandle(native::kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(Handle(), native::Widen(caption).c_str());
  Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  outer_ = bevel;
  Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  inner_ = bevel;
  Invalidate();
}

void TPanel::Paint(HDC dc) {
  RECT box{};
  GetClientRect(Handle(), &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  const int scale = native::Scale();
  DrawBevel(dc, box, outer_, scale);
  DrawBevel(dc, box, inner_, scale);
  if (!caption_.empty()) {
    const std::wstring text = native::Widen(caption_);
    HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, native::ColorRef(Font().color));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  }
}

}  // namespace veldamo::ui
