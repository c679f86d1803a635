// What every component of our small component layer has, on every back
// end: the Tag, the shift state, and the event and property types that carry
// no platform data.
#pragma once

#include <cstdint>
#include <functional>

namespace veldamo::ui {

// Every component carries a free integer, Tag, that handlers may read.
class TComponent {
 public:
  virtual ~TComponent() = default;
  std::int32_t Tag = 0;
};

using TNotifyEvent = std::function<void(TComponent* Sender)>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift, Alt and Ctrl and the mouse buttons held, as flags.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

using TMouseEvent = std::function<void(TComponent* Sender, TMouseButton Button,
                                       TShiftState Shift, int X, int Y)>;

// Where a form first appears.
enum class TPosition { poDesigned, poScreenCenter };

// A panel's bevels.
enum class TPanelBevel { bvNone, bvLowered, bvRaised };

}  // namespace veldamo::ui
