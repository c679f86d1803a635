// Text between the program's UTF-8 and the Windows API's UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace veldamo::ui::native {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace veldamo::ui::native
