// Contract (ui/backend.h), ui/utf8.h: FromUtf8 and the captions' type.
// Captions are UTF-8, as the game's texts and the page's strings are.
#pragma once

#include <string>
#include <string_view>

namespace veldamo::ui {

inline std::string FromUtf8(std::string_view text) { return std::string(text); }

}  // namespace veldamo::ui
