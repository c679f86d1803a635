/*
 * Reads the program's own resources from the running module: cursors and icons by name, and the
 * picture's raw bytes from an RCDATA resource.
 */
#include "ui/embedded.h"

#include "windows_api.h"

namespace veldamo::ui {

std::optional<TCursor> LoadCursorResource(CursorResource name) {
  HCURSOR cursor = LoadCursorA(GetModuleHandleA(nullptr), name);
  if (cursor == nullptr) return std::nullopt;
  return cursor;
}

TIcon LoadIconResource(const char* name) { return LoadIconA(GetModuleHandleA(nullptr), name); }

ResourceBytes EmbeddedResources() {
  ResourceBytes resources;
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, kPictureResource, MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  // The picture stays empty if any step fails; the bytes point into the loaded module and are not
  // freed.
  if (data != nullptr) {
    resources.picture = {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
  }
  return resources;
}

}  // namespace veldamo::ui
