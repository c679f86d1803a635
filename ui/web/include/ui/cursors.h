// Contract (ui/backend.h), ui/cursors.h: TCursor, TIcon and StandardCursor.
// Cursors and icons in the page: a CSS cursor, either a keyword or a
// decoded image with its hot spot, and the page's icon as a decoded image.
#pragma once

#include <memory>
#include <string>

#include "picture/images.h"

namespace veldamo::ui {

struct TCursor {
  std::string keyword = "default";           // the CSS cursor without an image
  std::shared_ptr<const picture::Image32> image;  // shown, with its hot spot, when set
};

struct TIcon {
  std::shared_ptr<const picture::Image32> image;  // none: the browser's default
};

// "none" for -1, the CSS shapes for -2 down to -20, "default" otherwise.
TCursor StandardCursor(int number);

}  // namespace veldamo::ui
