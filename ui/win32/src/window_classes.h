// The window classes of the components made here, whose windows hand their
// messages to their TControl.
#pragma once

#include "windows_api.h"

namespace veldamo::ui::native {

inline constexpr wchar_t kFormClass[] = L"VeldamoForm";
inline constexpr wchar_t kPanelClass[] = L"VeldamoPanel";
inline constexpr wchar_t kLabelClass[] = L"VeldamoLabel";
inline constexpr wchar_t kImageClass[] = L"VeldamoImage";
// Registers them, once.
void RegisterClasses();

}  // namespace veldamo::ui::native
