// Whole files read into memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldamo::support {

// The file's bytes, or nothing if it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);

}  // namespace veldamo::support
