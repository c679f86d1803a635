// What every component of our small component layer has, on every back
// end: the Tag, and the event types that carry no platform data.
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

}  // namespace veldamo::ui
