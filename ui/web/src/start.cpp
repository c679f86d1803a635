// The resources compiled into the .wasm, and what the shared start needs of
// the page.
#include <memory>

#include "picture/images.h"
#include "resources.h"
#include "ui/embedded.h"
#include "ui/program.h"

namespace veldamo::ui {

ResourceBytes EmbeddedResources() {
  return {web::kPicture, web::kCursor, web::kIcon};
}

void PrepareStart() {}

TIcon ProgramIcon(const ResourceBytes& resources) {
  auto decoded = picture::DecodeIcon(resources.icon);
  if (!decoded) return {};
  return {std::make_shared<const picture::Image32>(*decoded.value)};
}

std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources) {
  return resources.picture;
}

}  // namespace veldamo::ui
