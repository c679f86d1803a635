/*
 * Rounds a display scale factor to a whole one of at least 1, going up only from .75: 1.5 gives 1,
 * 1.75 gives 2.
 */
#include "ui/scale.h"

#include <algorithm>
#include <cmath>

namespace veldamo::ui {

int WholeScaleFactor(double factor) {
  if (!(factor > 0) || !std::isfinite(factor)) return 1;
  const double down = std::floor(factor);
  return std::max(1, static_cast<int>(factor - down >= 0.75 ? down + 1 : down));
}

}  // namespace veldamo::ui
