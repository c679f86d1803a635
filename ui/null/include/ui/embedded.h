// Contract (ui/backend.h), ui/embedded.h: the resources and their loaders.
// The resources as bytes; the null back end has none built in, so its users
// hand over the files' bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/cursors.h"

namespace veldamo::ui {

using CursorResource = std::vector<std::uint8_t>;

struct ResourceBytes {
  std::vector<std::uint8_t> picture;  // panda.bmp
  CursorResource cursor;              // mycsr.cur
  std::vector<std::uint8_t> icon;     // mainicon.ico
};

// Empty: there are no built-in copies here.
ResourceBytes EmbeddedResources();

// The custom cursor, or nothing if the bytes do not decode.
std::optional<TCursor> LoadCursorResource(const CursorResource& resource);

}  // namespace veldamo::ui
