/*
 * Decides, before QApplication exists, which window system Qt should open and whether any is
 * reachable. PrepareWindowSystem gathers facts from the environment and from the -platform and
 * -display arguments, along with probes that really connect to the X server or the Wayland socket.
 * ChooseWindowSystem turns these facts into a platform for QT_QPA_PLATFORM or into a message. The
 * same pass rounds screen scale factors to whole numbers and reports the local socket paths of the
 * displays.
 */
#include "ui/window_system.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ui/scale.h"

namespace veldamo::ui {

namespace {

constexpr char kNoWaylandPlugin[] =
    "veldamo: this Wayland desktop offers no X server (DISPLAY), and Qt's Wayland platform "
    "plugin (qt6-wayland) is not installed";

// Unset and empty variables are treated alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform's name without its options: "xcb" of "xcb:foo=1".
std::string_view PlatformName(std::string_view platform) {
  return platform.substr(0, platform.find(':'));
}

bool XAnswers(const std::string& display) {
  // An empty display passes null, so xcb falls back to DISPLAY; the connection is closed even when
  // it failed, because xcb_connect still returns one.
  xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(c) == 0;
  xcb_disconnect(c);
  return answers;
}

std::string WaylandSocketPath(const std::string& name) {
  if (name.empty()) return {};
  // A relative name lives in the runtime folder: "wayland-0" becomes "$XDG_RUNTIME_DIR/wayland-0".
  return name.starts_with('/') ? name : Env("XDG_RUNTIME_DIR") + '/' + name;
}

bool WaylandAnswers(const std::string& name) {
  if (!Env("WAYLAND_SOCKET").empty()) return true;  // handed over already connected
  const std::string path = WaylandSocketPath(name);
  sockaddr_un address{};
  // The path must fit in sun_path together with the terminating zero that the memcpy copies.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Only whether the connect succeeds matters, and the socket is closed at once.
  const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

bool WaylandPluginInstalled() {
  QStringList dirs = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(),
                                                                  Qt::SkipEmptyParts);
  // Folders in QT_PLUGIN_PATH are searched before Qt's own plugin folder.
  dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& dir : dirs) {
    if (QFileInfo::exists(dir + QStringLiteral("/platforms/libqwayland-generic.so"))) return true;
  }
  return false;
}

}  // namespace

std::string XSocketPath(std::string_view display) {
  // Strips "unix" but keeps the colon, so "unix:0" and ":0" both pass the check below, while a
  // host name before the colon gives an empty path.
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(':')) return {};
  display.remove_prefix(1);
  // The screen after the dot is dropped: ":1.0" gives "/tmp/.X11-unix/X1".
  const std::string_view number = display.substr(0, display.find('.'));
  if (number.empty() || !std::all_of(number.begin(), number.end(),
                                     [](char c) { return c >= '0' && c <= '9'; })) {
    return {};
  }
  return "/tmp/.X11-unix/X" + std::string(number);
}

std::string WholeScreenScaleFactors(std::string_view factors) {
  std::string whole;
  while (!factors.empty()) {
    const std::size_t end = std::min(factors.find(';'), factors.size());
    const std::string_view entry = factors.substr(0, end);
    // Skips the separator as well; the last entry has none, and the min keeps the view in range.
    factors.remove_prefix(std::min(end + 1, factors.size()));
    if (entry.empty()) continue;
    const std::size_t eq = entry.find('=');
    const std::string_view value = eq == std::string_view::npos ? entry : entry.substr(eq + 1);
    double factor = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), factor);
    if (!whole.empty()) whole += ';';
    // Trailing text, a parse error, or a factor that is not above zero keeps the entry as written.
    if (error != std::errc() || rest != value.data() + value.size() || !(factor > 0)) {
      whole += entry;  // not a number: Qt judges it
      continue;
    }
    // Any screen name with its "=" is kept, so "DP-1=1.5" becomes "DP-1=" followed by the whole
    // factor.
    whole += std::string(entry.substr(0, entry.size() - value.size())) +
             std::to_string(WholeScaleFactor(factor));
  }
  return whole;
}

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts) {
  if (!facts.platform.empty()) {
    // The user's choice stands; only a display that is not there is told
    // plainly instead of by Qt's abort.
    const std::string_view name = PlatformName(facts.platform);
    // When -display is given, checking the X server is left to Qt.
    if (name == "xcb" && !facts.display_argument && (facts.display.empty() || !facts.x_answers())) {
      return {{}, kNoDisplay};
    }
    // A list such as "wayland;xcb" lets Qt fall back by itself, so it is not checked.
    if (name.starts_with("wayland") && name.find(';') == std::string_view::npos &&
        (facts.wayland_display.empty() || !facts.wayland_answers())) {
      return {{}, kNoDisplay};
    }
    return {};
  }
  // With no choice made, a working X server wins: if both DISPLAY and WAYLAND_DISPLAY answer, the
  // result is "xcb".
  if (!facts.display.empty() && facts.x_answers()) return {"xcb", {}};
  if (!facts.wayland_display.empty() && facts.wayland_answers()) {
    if (!facts.wayland_plugin()) return {{}, kNoWaylandPlugin};
    return {"wayland", {}};
  }
  return {{}, kNoDisplay};
}

bool PrepareWindowSystem(int argc, char** argv, std::ostream& errors, DisplaySockets* sockets) {
  // Sizes are pixels: on a desktop scaled by 1.25 or 1.5 the window keeps
  // them, at 2 every pixel becomes a 2 x 2 block.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  if (const std::string factors = Env("QT_SCREEN_SCALE_FACTORS"); !factors.empty()) {
    qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray::fromStdString(WholeScreenScaleFactors(factors)));
  }

  WindowSystemFacts facts;
  facts.platform = Env("QT_QPA_PLATFORM");
  std::string display_argument;
  // The bound ensures each option has a value; a later option overrides an earlier one, and
  // -platform overrides QT_QPA_PLATFORM.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") facts.platform = argv[i + 1];
    if (arg == "-display" || arg == "--display") {
      facts.display_argument = true;
      display_argument = argv[i + 1];
    }
  }
  facts.display = facts.display_argument ? display_argument : Env("DISPLAY");
  facts.wayland_display = Env("WAYLAND_DISPLAY");
  // A handed-over socket with no name still counts as a Wayland display, under the default name.
  if (facts.wayland_display.empty() && !Env("WAYLAND_SOCKET").empty()) {
    facts.wayland_display = "wayland-0";
  }
  // The probes capture facts by reference, so they connect only when ChooseWindowSystem needs
  // them, and they are valid only during this call.
  facts.x_answers = [&facts] { return XAnswers(facts.display); };
  facts.wayland_answers = [&facts] { return WaylandAnswers(facts.wayland_display); };
  facts.wayland_plugin = WaylandPluginInstalled;

  const WindowSystemChoice choice = ChooseWindowSystem(facts);
  if (!choice.error.empty()) {
    errors << choice.error << '\n';
    return false;
  }
  // An empty platform leaves the user's choice or Qt's default as it is.
  if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
  if (sockets != nullptr) *sockets = {XSocketPath(facts.display), WaylandSocketPath(facts.wayland_display)};
  return true;
}

}  // namespace veldamo::ui
