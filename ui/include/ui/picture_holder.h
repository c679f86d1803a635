// The picture view's drawing surface, owned by the view: all black until a
// picture is set. Every back end's TImage holds its picture here.
#pragma once

#include <memory>
#include <utility>

#include "picture/canvas.h"

namespace veldamo::ui {

class PictureHolder {
 public:
  picture::Canvas& Canvas() {
    if (!canvas_) canvas_ = std::make_unique<picture::Canvas>();
    return *canvas_;
  }
  bool HasCanvas() const { return canvas_ != nullptr; }

  // A run of repaints that may be shown as one frame (a start's scramble).
  // Here nothing: each RepaintNow paints at once. A back end whose screen
  // updates by frames gives its TImage its own.
  void BeginUpdate() {}
  void EndUpdate() {}

 protected:
  void HoldPicture(picture::Surface surface) {
    canvas_ = std::make_unique<picture::Canvas>(std::move(surface));
  }

 private:
  std::unique_ptr<picture::Canvas> canvas_;  // made when first needed
};

}  // namespace veldamo::ui
