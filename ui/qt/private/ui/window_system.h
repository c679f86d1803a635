// Before the QApplication exists: which window system Qt connects to, and
// how the window scales on a desktop set to a scale above 1.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace veldamo::ui {

// The one line (without its line feed) told when no display can be opened.
inline constexpr char kNoDisplay[] =
    "veldamo: no graphical display could be opened (DISPLAY/WAYLAND_DISPLAY)";

// What the choice depends on. The checks run only when needed.
struct WindowSystemFacts {
  std::string platform;         // QT_QPA_PLATFORM or Qt's -platform argument
  bool display_argument = false;  // Qt's -display argument was given
  std::string display;          // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY (or WAYLAND_SOCKET)
  std::function<bool()> x_answers;        // the X server of DISPLAY answers
  std::function<bool()> wayland_answers;  // the Wayland compositor answers
  std::function<bool()> wayland_plugin;   // Qt's Wayland platform plugin is installed
};

struct WindowSystemChoice {
  std::string platform;  // for QT_QPA_PLATFORM; empty keeps what was set
  std::string error;     // when not empty, no display: the one line to print
};

// An explicit platform is kept. Otherwise X11 wherever DISPLAY answers, so
// XWayland on a Wayland desktop that offers it: there the window manager
// keeps the fixed-size window unmaximisable and the X bell reaches the
// desktop's alert sound. Native Wayland only when there is no X server.
WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts);

// QT_SCREEN_SCALE_FACTORS as a desktop sets it ("1.25", or per screen
// "DP-1=1.5;HDMI-1=2"), each factor made whole as the window scales: rounded
// down, from .75 up. Qt takes these factors as they are, unrounded.
std::string WholeScreenScaleFactors(std::string_view factors);

// Where the display listens on this machine: the socket paths of the X
// server and of the Wayland compositor the program would connect to, each
// empty where it is not a local socket or not set.
struct DisplaySockets {
  std::string x;
  std::string wayland;
};

// The X server's socket of a display name (":0", ":1.0", "unix:2"); empty
// for a display over the network or a name not understood.
std::string XSocketPath(std::string_view display);

// Gathers the facts from the environment and the arguments, applies the
// choice and has the window scale by whole factors only. Returns false after
// writing one line to `errors` when no display can be opened. `sockets`,
// when given, receives where the display listens.
bool PrepareWindowSystem(int argc, char** argv, std::ostream& errors,
                         DisplaySockets* sockets = nullptr);

}  // namespace veldamo::ui
