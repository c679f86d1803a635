/*
 * Draws a static text itself and sizes the control to fit its caption. Caption and font changes
 * rerun the shared LayOutLabel with a function that measures over a device context, then resize
 * the control and repaint. Paint lays the text out again with the paint context and draws each
 * run. The caption reaches screen readers both as the window text and through WM_GETOBJECT.
 */
#include "ui/tlabel.h"

#include <string_view>

#include "accessible_text.h"
#include "desktop.h"
#include "wide_text.h"
#include "window_classes.h"

namespace veldamo::ui {

TLabel::TLabel(TControl* parent) : TControl(parent) {
  CreateHandle(native::kLabelClass, 0);
  AutoSize();
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Kept as the window text too, where a screen reader reads it.
  SetWindowTextW(Handle(), native::Widen(caption).c_str());
  AutoSize();
  Invalidate();
}

void TLabel::SetFont(const TFont& font) {
  SetFontData(font);
  AutoSize();
  Invalidate();
}

// Only the background changes, so the size stays as it is.
void TLabel::SetColor(TColor background) {
  background_ = background;
  Invalidate();
}

LabelLayout TLabel::Layout(HDC dc) const {
  // In device pixels: lines one character height apart at the scale.
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return LayOutLabel(caption_, Font().height * native::Scale(), metrics.tmAveCharWidth,
                     [dc](std::string_view text) {
                       const std::wstring wide = native::Widen(text);
                       SIZE size{};
                       GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
                       return static_cast<int>(size.cx);
                     });
}

void TLabel::AutoSize() {
  HDC dc = GetDC(Handle());
  // Measured with the label's own font, as Paint will draw it; the old font goes back before the
  // context is released.
  HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
  const LabelLayout layout = Layout(dc);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  const int scale = native::Scale();
  // Device pixels go back to logical units, and the width rounds up so the text is never cut: 101
  // at scale 2 gives 51, drawn as 102.
  SetGeometry(Left(), Top(), (layout.width + scale - 1) / scale, layout.height / scale);
}

void TLabel::Paint(HDC dc) {
  RECT box{};
  GetClientRect(Handle(), &box);
  // A brush of the chosen colour, deleted once it has been used.
  HBRUSH background = CreateSolidBrush(native::ColorRef(background_));
  FillRect(dc, &box, background);
  DeleteObject(background);
  HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
  // The text goes over the background that was just filled.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, native::ColorRef(Font().color));
  for (const TextRun& run : Layout(dc).runs) {
    const std::wstring text = native::Widen(run.text);
    TextOutW(dc, run.x, run.top, text.c_str(), static_cast<int>(text.size()));
  }
  SelectObject(dc, old);
}

}  // namespace veldamo::ui

namespace veldamo::ui {

std::optional<std::intptr_t> TLabel::Message(unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
    return native::ReturnAccessible(native::NewTextAccessible(Handle(), native::Widen(caption_)),
                                    wparam);
  }
  return TControl::Message(message, wparam, lparam);
}

}  // namespace veldamo::ui
