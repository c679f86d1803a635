// The application's own window: hidden behind a zero size, it owns the main
// form and carries the application title, so that the task bar button and
// Alt+Tab name the running program "VELDAMO" while the form's caption stays
// its own. Minimising the form minimises this window, which hides the form;
// restoring it from the task bar shows the form again and gives it the
// focus; closing it from the task bar closes the main form.
#pragma once

#include "windows_api.h"

namespace veldamo::ui::native {

// The window, made on first use with the application's title and icon.
HWND ApplicationWindow();
// Sets its title and icon anew, if it is made.
void UpdateApplicationWindow();
// Shows it (without taking the activation), as the main form shows.
void ShowApplicationWindow();
// Minimises it, with the forms it owns.
void MinimiseApplication();
// Destroys it at the end of the run.
void DestroyApplicationWindow();

}  // namespace veldamo::ui::native
