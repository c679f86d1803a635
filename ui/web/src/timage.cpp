/*
 * Mirrors the picture view into a page canvas. The constructor sends an all-black view, and each
 * repaint copies a clipped rectangle of the held surface into rgba_ and sends only that rectangle.
 * While updating_, RepaintNow only widens pending_, and EndUpdate sends it as one put. The
 * exported functions route the page's presses and part activations to the TImage found by control
 * id.
 */
#include "ui/timage.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "page.h"
#include "picture/surface.h"
#include "puzzle/board.h"
#include "ui/announce.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

namespace {

constexpr picture::DirtyRect kView{0, 0, picture::kViewWidth, picture::kHeight};

// The bounding box of both, with an empty side giving the other; {0,0,10,10} and {5,5,20,8} give
// {0,0,20,10}.
picture::DirtyRect Union(const picture::DirtyRect& a, const picture::DirtyRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Clips to the view, so a rectangle lying wholly outside it comes back empty and Put sends
// nothing.
picture::DirtyRect InView(const picture::DirtyRect& a) {
  return {std::max(a.left, kView.left), std::max(a.top, kView.top), std::min(a.right, kView.right),
          std::min(a.bottom, kView.bottom)};
}

}  // namespace

TImage::TImage(TControl* parent)
    : TControl(parent, page::kImage),
      rgba_(static_cast<std::size_t>(picture::kViewWidth) * picture::kHeight, 0xFF000000U) {
  veldamo_page_image_put(Id(), rgba_.data(), 0, 0, picture::kViewWidth, picture::kHeight);
  const std::string name(texts::Tr(announce::kPictureName));
  veldamo_page_picture_name(Id(), name.c_str());
}

void TImage::SetPicture(picture::Surface surface) {
  HoldPicture(std::move(surface));
  Put(kView);
}

void TImage::RepaintNow(picture::DirtyRect area) {
  if (updating_) {
    pending_ = Union(pending_, area);
  } else {
    Put(area);
  }
}

// With nothing pending, pending_ is empty and Put returns at once.
void TImage::EndUpdate() {
  updating_ = false;
  Put(pending_);
  pending_ = {};
}

void TImage::Put(const picture::DirtyRect& changed) {
  const picture::DirtyRect area = InView(changed);
  if (area.Empty()) return;
  // A TColor (0x00BBGGRR) is red, green, blue in memory order; with its top
  // byte set it is the canvas's opaque RGBA pixel.
  const picture::Surface& surface = Canvas().surface();
  const auto pixels = surface.Pixels();
  // The surface's rows are kWidth pixels apart but rgba_'s are kViewWidth apart; pixel (3,2) comes
  // from index 2*kWidth+3 and lands at 2*kViewWidth+3.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      rgba_[static_cast<std::size_t>(y * picture::kViewWidth + x)] =
          pixels[static_cast<std::size_t>(y * picture::kWidth + x)] | 0xFF000000U;
    }
  }
  veldamo_page_image_put(Id(), rgba_.data(), area.left, area.top, area.right, area.bottom);
}

// A cursor without an image sends null pixels and a hot spot of 0,0, leaving only its keyword.
void TImage::SetCursorNumber(int number) {
  const TCursor cursor = ScreenCursor(number);
  const picture::Image32* image = cursor.image.get();
  veldamo_page_cursor(Id(), cursor.keyword.c_str(), image != nullptr ? image->argb.data() : nullptr,
                      image != nullptr ? image->hot_x : 0, image != nullptr ? image->hot_y : 0);
}

void TImage::NameParts(std::span<const std::int32_t> cells) {
  for (const std::int32_t cell : cells) {
    // Cells outside 1..kCellCount are skipped.
    if (cell < 1 || cell > kCellCount) continue;
    const CellInfo& info = CellTableEntry(cell);
    veldamo_page_part(Id(), cell, info.x, info.y, PartName(cell).c_str());
  }
}

void TImage::NameAllParts() {
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) NameParts({&cell, 1});
}

}  // namespace veldamo::ui

extern "C" {

EMSCRIPTEN_KEEPALIVE void veldamo_web_press(int id, int button, unsigned shift, int x, int y) {
  using veldamo::ui::TMouseButton;
  auto* image = dynamic_cast<veldamo::ui::TImage*>(veldamo::ui::TControl::FromId(id));
  if (image == nullptr) return;
  const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};
  // Index 0 is the left button, 1 the right and 2 the middle; any other value is ignored.
  if (button < 0 || button > 2) return;
  image->MouseDown(buttons[button], shift, x, y);
}

// A part's button activated (a screen reader's browse mode).
EMSCRIPTEN_KEEPALIVE void veldamo_web_part(int id, int cell) {
  if (auto* image = dynamic_cast<veldamo::ui::TImage*>(veldamo::ui::TControl::FromId(id))) {
    image->PressPart(cell);
  }
}

}  // extern "C"
