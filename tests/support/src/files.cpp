/*
 * Reads a whole file in binary mode into a string, and ReadFile copies that string into bytes, so
 * both give nothing when opening fails or the stream reports a bad read.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>

namespace veldamo::support {

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  const auto text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace veldamo::support
