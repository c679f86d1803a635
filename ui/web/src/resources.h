// The resource files' bytes, built into the program (embed.cmake writes
// their definitions at build time).
#pragma once

#include <cstdint>
#include <span>

namespace veldamo::ui::web {

extern const std::span<const std::uint8_t> kPicture;  // panda.bmp
extern const std::span<const std::uint8_t> kCursor;   // mycsr.cur
extern const std::span<const std::uint8_t> kIcon;     // mainicon.ico

}  // namespace veldamo::ui::web
