// How the window grows on a scaled desktop: by whole factors only.
#pragma once

namespace veldamo::ui {

// A desktop's scale factor made whole: rounded down, from .75 up, never
// below 1 (1.25 and 1.5 stay 1, 1.75 is 2). Not a positive number: 1.
int WholeScaleFactor(double factor);

}  // namespace veldamo::ui
