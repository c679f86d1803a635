// What every back end provides to the game besides its components. One
// definition each, in the back end; a back end that lacks one fails to link
// with the function's name.
#pragma once

#include <cstdint>
#include <string>

namespace veldamo::ui {

// Sounds the desktop's default alert, for the win and the two remarks.
void Alert();

// The user's decimal separator, UTF-8; empty if the locale has none.
std::string LocaleDecimalSeparator();

// Milliseconds since the system started, wrapping at 2^32; never backwards.
std::uint32_t SystemTickCount();

}  // namespace veldamo::ui
