#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/event_system.h"

namespace sg {

void Canvas::Awake() {
  Engine::Current().System<EventSystem>();
}

float Canvas::scaleFactor() const {
  const float logW = std::log2(float(Screen::width()) / referenceResolution.x);
  const float logH = std::log2(float(Screen::height()) / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace sg
