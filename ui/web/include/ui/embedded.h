// Contract (ui/backend.h), ui/embedded.h: the resources and their loaders.
// The resources built into the program's WebAssembly: the picture, the
// cursor MYCSR and the icon MAINICON, as their files' bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/cursors.h"

namespace veldamo::ui {

using CursorResource = std::span<const std::uint8_t>;

struct ResourceBytes {
  std::span<const std::uint8_t> picture;  // panda.bmp
  CursorResource cursor;                  // mycsr.cur
  std::span<const std::uint8_t> icon;     // mainicon.ico
};

ResourceBytes EmbeddedResources();

// The custom cursor, or nothing if the bytes do not decode.
std::optional<TCursor> LoadCursorResource(const CursorResource& resource);

}  // namespace veldamo::ui
