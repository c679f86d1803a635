// The system's alert, the user's decimal separator and the tick count.
#include <string>

#include "ui/services.h"
#include "wide_text.h"
#include "windows_api.h"

namespace veldamo::ui {

void Alert() { MessageBeep(0); }

std::uint32_t SystemTickCount() { return static_cast<std::uint32_t>(GetTickCount64()); }

std::string LocaleDecimalSeparator() {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  if (length <= 1) return {};
  return native::Narrow(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

}  // namespace veldamo::ui
