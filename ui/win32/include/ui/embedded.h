// Contract (ui/backend.h), ui/embedded.h: the resources and their loaders.
// The resources built into the program by the resource compiler: the
// picture as binary data, the cursor group MYCSR and the icon group MAINICON.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/cursors.h"

namespace veldamo::ui {

inline constexpr char kPictureResource[] = "PANDA";
inline constexpr char kCursorResource[] = "MYCSR";
inline constexpr char kIconResource[] = "MAINICON";

// What the main window loads its custom cursor from: a cursor resource's
// name in the program's own module.
using CursorResource = const char*;
// LoadCursorA on the program's module; nothing if the resource is missing.
std::optional<TCursor> LoadCursorResource(CursorResource name);

// LoadIconA on the program's module; null if the resource is missing.
TIcon LoadIconResource(const char* name);

struct ResourceBytes {
  std::span<const std::uint8_t> picture;  // panda.bmp, in place in the program
  CursorResource cursor = kCursorResource;
  const char* icon = kIconResource;
};

// The copies built into the program.
ResourceBytes EmbeddedResources();

}  // namespace veldamo::ui
