#include "ui/tlabel.h"

#include <algorithm>

#include "native.h"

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

void TLabel::SetColor(TColor background) {
  background_ = background;
  Invalidate();
}

std::vector<std::wstring> TLabel::Lines() const {
  // An empty caption still measures one line, as a single space.
  if (caption_.empty()) return {L" "};
  std::vector<std::wstring> lines;
  std::string_view rest = caption_;
  for (;;) {
    const std::size_t end = rest.find('\n');
    lines.push_back(native::Widen(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

void TLabel::AutoSize() {
  const std::vector<std::wstring> lines = Lines();
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
  int widest = 0;
  for (const std::wstring& line : lines) {
    // Tabs stop every eight average characters.
    const DWORD extent = GetTabbedTextExtentW(dc, line.c_str(), static_cast<int>(line.size()), 0,
                                              nullptr);
    widest = std::max(widest, static_cast<int>(LOWORD(extent)));
  }
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  const int scale = native::Scale();
  const int width = (widest + scale - 1) / scale;
  SetGeometry(Left(), Top(), width, static_cast<int>(lines.size()) * Font().height);
}

void TLabel::Paint(HDC dc) {
  RECT box{};
  GetClientRect(Handle(), &box);
  HBRUSH background = CreateSolidBrush(native::ColorRef(background_));
  FillRect(dc, &box, background);
  DeleteObject(background);
  HGDIOBJ old = SelectObject(dc, native::FontHandle(Font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, native::ColorRef(Font().color));
  // Lines one character height apart.
  const int pitch = Font().height * native::Scale();
  int top = 0;
  for (const std::wstring& line : Lines()) {
    TabbedTextOutW(dc, 0, top, line.c_str(), static_cast<int>(line.size()), 0, nullptr, 0);
    top += pitch;
  }
  SelectObject(dc, old);
}

}  // namespace veldamo::ui
