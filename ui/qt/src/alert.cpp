#include "ui/alert.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

#include <memory>
#include <optional>

namespace veldamo::ui {

namespace {

// libcanberra is loaded at the first alert, not at start-up: it and the
// sound libraries it needs would add to every start for a sound that only
// a Wayland desktop plays. The functions are taken from the program itself
// first (a test puts its own there), then from the library.
struct Canberra {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_change_props) change_props = nullptr;
  decltype(&ca_context_play) play = nullptr;
};

template <typename F>
bool Take(void* from, const char* name, F* f) {
  *f = reinterpret_cast<F>(dlsym(from, name));  // NOLINT: dlsym gives function addresses
  return *f != nullptr;
}

bool TakeAll(void* from, Canberra* c) {
  return Take(from, "ca_context_create", &c->create) &&
         Take(from, "ca_context_destroy", &c->destroy) &&
         Take(from, "ca_context_change_props", &c->change_props) &&
         Take(from, "ca_context_play", &c->play);
}

// Null if the library is not there.
const Canberra* Library() {
  static const std::optional<Canberra> library = []() -> std::optional<Canberra> {
    Canberra c;
    if (TakeAll(RTLD_DEFAULT, &c)) return c;
    void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr && TakeAll(handle, &c)) return c;
    return std::nullopt;  // the handle stays open for the run either way
  }();
  return library ? &*library : nullptr;
}

struct ContextDeleter {
  void operator()(ca_context* c) const { Library()->destroy(c); }
};

// Made at the first alert and kept for the run; null if it cannot be made.
ca_context* SoundContext() {
  static const std::unique_ptr<ca_context, ContextDeleter> context = [] {
    const Canberra* library = Library();
    ca_context* c = nullptr;
    if (library == nullptr || library->create(&c) != CA_SUCCESS) {
      return std::unique_ptr<ca_context, ContextDeleter>();
    }
    library->change_props(c, CA_PROP_APPLICATION_NAME, "VELDAMO", CA_PROP_APPLICATION_ID,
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
    Library()->play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                    static_cast<const char*>(nullptr));
  }
}

}  // namespace veldamo::ui
