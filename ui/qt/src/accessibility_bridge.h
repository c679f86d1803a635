// The Qt back end's own calls into its accessibility bridge, beside the
// contract's (ui/accessibility.h): making Qt build the interfaces, and the
// events only Qt's components send.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace veldamo::ui {
class TImage;
}

namespace veldamo::ui::accessibility {

// Makes Qt build the interfaces for the component classes. Call once with a
// live application, before the window is created.
void Install();

// A label's caption went from `before` to `after`.
void CaptionChanged(QWidget* label, const QString& before, const QString& after);

// The picture's current part (1..11) has the keyboard focus.
void PartFocused(TImage* image, std::int32_t cell);

}  // namespace veldamo::ui::accessibility
