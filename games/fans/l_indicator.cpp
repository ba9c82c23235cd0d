/*
 * Shows the ground distance to the marker's target while that target is off screen, and hides the
 * text otherwise.
 */
#include "games/fans/l_indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/off_screen_marker.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

std::string LIndicator::Format(float units) {
  // Fractions are dropped and negatives clamped: 7.9 gives "7 m" and -2 gives "0 m".
  return std::to_string(int(std::floor(std::max(0.0f, units)))) + " m";
}

void LIndicator::LateUpdate() {
  Text* text = distance.get();
  OffScreenMarker* m = marker.get();
  if (text == nullptr || m == nullptr)
    return;
  const bool shown = !m->placement().onScreen && from && m->target;
  text->gameObject().SetActive(shown);
  if (shown) {
    Vec3 d = m->target->transform().position() - from->transform().position();
    d.y = 0;
    text->text = Format(d.Length());
  }
}

}  // namespace sg
