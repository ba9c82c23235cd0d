/*
 * Computes the canvas scale from the screen and reference sizes, and requests the EventSystem on
 * Awake.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/system_registry.h"
#include "platform/screen/screen.h"
#include "platform/ui/event_system.h"

namespace sg {

void Canvas::Awake() {
  SystemRegistry::Current().Get<EventSystem>();
}

float Canvas::scaleFactor() const {
  if (fitInside) {
    return std::min(float(Screen::width()) / referenceResolution.x,
                    float(Screen::height()) / referenceResolution.y);
  }
  const float logW = std::log2(float(Screen::width()) / referenceResolution.x);
  const float logH = std::log2(float(Screen::height()) / referenceResolution.y);
  // Blending logarithms makes ratios balance: twice the width at equal height with match 0.5 gives
  // about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace sg
