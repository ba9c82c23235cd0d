/*
 * Scales red, green and blue by one factor: at 20 percent, 0.5 becomes 0.6 when increased and 0.4
 * when decreased.
 */
#include "common/color_utility.h"

namespace sg {

Color ColorUtility::ChangeColorLuminosity(Color rgb, float percentage, bool increase) {
  const float sign = increase ? 1.0f : -1.0f;
  auto change = [&](float c) { return c + sign * c / 100.0f * percentage; };
  return Color{change(rgb.r), change(rgb.g), change(rgb.b), rgb.a};
}

}  // namespace sg
