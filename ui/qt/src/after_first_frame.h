// Work that the window's first frame does not need, run once that frame has
// been drawn, so that it does not hold the window back.
#pragma once

#include <functional>

class QWidget;

namespace veldamo::ui {

// Runs `work` from the event loop once the window of `widget` has painted
// for the first time, or at the next turn of the loop if it already has.
// Nothing runs if `widget` goes first.
void AfterFirstFrame(QWidget* widget, std::function<void()> work);

}  // namespace veldamo::ui
