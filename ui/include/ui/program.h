// The program's start, the same on every back end: the application object,
// its title and icon, the picture, and the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

#include "ui/embedded.h"
#include "ui/tapplication.h"

namespace veldamo::ui {

inline constexpr char kApplicationTitle[] = "VELDAMO";

// Sets up `app` and creates the main window, hidden. If the picture does not
// load, writes why to `errors` and returns false.
bool StartVeldamo(TApplication& app, const ResourceBytes& resources, std::ostream& errors);
// The same, handing the message (one line, ending in a line feed) to
// `tell_error`: for a program that links no streams (the browser's, where
// they would weigh more than the game).
bool StartVeldamo(TApplication& app, const ResourceBytes& resources,
                  const std::function<void(std::string_view)>& tell_error);

// StartVeldamo, then runs until the window closes. Returns the exit code:
// 0, or 1 if the program could not start. On Qt it needs a live
// QApplication.
int RunVeldamo(const ResourceBytes& resources, std::ostream& errors);

// Provided by each back end for StartVeldamo:
// what the toolkit needs before any window (called first),
void PrepareStart();
// the program icon of the resources (a null icon keeps the system's),
TIcon ProgramIcon(const ResourceBytes& resources);
// and the bytes of the picture file (panda.bmp) among them.
std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources);

}  // namespace veldamo::ui
