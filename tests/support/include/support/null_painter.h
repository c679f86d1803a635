// A painter for boards whose picture nobody looks at.
#pragma once

#include <cstdint>

#include "puzzle/board.h"

namespace veldamo::support {

struct NullPainter : Painter {
  void Fill(std::int32_t, std::int32_t, TColor) override {}
  void Refresh() override {}
};

}  // namespace veldamo::support
