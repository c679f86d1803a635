// What Qt needs of the shared start.
#include <QGuiApplication>

#include "accessibility_bridge.h"
#include "ui/program.h"

namespace veldamo::ui {

namespace {
// The desktop entry the window belongs to.
constexpr char kDesktopFileName[] = "veldamo";
}  // namespace

void PrepareStart() {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  accessibility::Install();
}

TIcon ProgramIcon(const ResourceBytes& resources) { return IconFromBytes(resources.icon); }

std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources) {
  return AsBytes(resources.picture);
}

}  // namespace veldamo::ui
