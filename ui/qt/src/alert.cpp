#include "ui/alert.h"

#include <QApplication>

#include <canberra.h>

#include <memory>

namespace veldamo::ui {

namespace {

struct ContextDeleter {
  void operator()(ca_context* c) const { ca_context_destroy(c); }
};

// Made at the first alert and kept for the run; null if it cannot be made.
ca_context* SoundContext() {
  static const std::unique_ptr<ca_context, ContextDeleter> context = [] {
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS) return std::unique_ptr<ca_context, ContextDeleter>();
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "VELDAMO", CA_PROP_APPLICATION_ID,
                            "veldamo", static_cast<const char*>(nullptr));
    return std::unique_ptr<ca_context, ContextDeleter>(c);
  }();
  return context.get();
}

}  // namespace

AlertWay AlertWayFor(QStringView platform) {
  return platform.startsWith(u"wayland") ? AlertWay::kSoundTheme : AlertWay::kXBell;
}

void Alert() { Alert(AlertWayFor(QGuiApplication::platformName())); }

void Alert(AlertWay way) {
  if (way == AlertWay::kXBell) {
    QApplication::beep();
    return;
  }
  // Played in the background; a desktop without sound stays silent.
  if (ca_context* c = SoundContext()) {
    ca_context_play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                    static_cast<const char*>(nullptr));
  }
}

}  // namespace veldamo::ui
