// Reading the committed resources in tests; a file that cannot be read
// comes back empty, which every decoder refuses.
#pragma once

#include <cstdint>
#include <vector>

#include "support/files.h"

namespace veldamo::images_test {

inline std::vector<std::uint8_t> CursorFile() {
  return support::ReadFile(VELDAMO_RESOURCES_DIR "/mycsr.cur").value_or(std::vector<std::uint8_t>{});
}
inline std::vector<std::uint8_t> IconFile() {
  return support::ReadFile(VELDAMO_RESOURCES_DIR "/mainicon.ico").value_or(std::vector<std::uint8_t>{});
}

}  // namespace veldamo::images_test
