/*
 * Scales each frame's shift by the frame time, keeping the speed independent of frame rate.
 */
#include "party/minigames/stickman_run/background_scroll.h"

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace sg {

void BackgroundScroll::Update() {
  transform().Translate(Vec3{Speed * Time::deltaTime(), 0, 0});
}

}  // namespace sg
