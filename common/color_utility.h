#pragma once

#include "platform/math/color.h"

namespace sg {

// Brightens or darkens a colour by a percentage of its own value. Each of red, green and blue
// becomes c ± c / 100 × percentage; alpha is kept. Nothing is clamped: a colour brightened often
// enough goes past white, and the renderer shows it as white.
class ColorUtility {
 public:
  static Color ChangeColorLuminosity(Color rgb, float percentage, bool increase);
};

}  // namespace sg
