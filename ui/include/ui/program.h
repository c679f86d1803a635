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

// Makes the application, StartVeldamo, then hands control to the back end
// (TApplication::Run). Returns the exit code: 0, or 1 if the program could
// not start. A desktop back end returns when the window has closed, and the
// application is gone; where the platform runs the loop it returns at once
// and the application and its window live on for the platform's callbacks.
// On Qt it needs a live QApplication.
int RunVeldamo(const ResourceBytes& resources, std::ostream& errors);
// The same, handing the message to `tell_error`.
int RunVeldamo(const ResourceBytes& resources,
               const std::function<void(std::string_view)>& tell_error);

// The application RunVeldamo left alive for a platform that runs the loop,
// while it lives; nullptr otherwise (a desktop back end's ends inside
// RunVeldamo).
TApplication* LiveApplication();
// Ends the application RunVeldamo left alive, with its window. A back end
// whose platform runs the loop calls it once the program has ended, outside
// the window's own handlers.
void ReleaseApplication();

// Provided by each back end for StartVeldamo:
// what the toolkit needs before any window (called first),
void PrepareStart();
// the program icon of the resources (a null icon keeps the system's),
TIcon ProgramIcon(const ResourceBytes& resources);
// and the bytes of the picture file (panda.bmp) among them.
std::span<const std::uint8_t> PictureBytes(const ResourceBytes& resources);

}  // namespace veldamo::ui
