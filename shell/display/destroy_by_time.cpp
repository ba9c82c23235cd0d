/*
 * Schedules the object's destruction once, at start, using the delay argument of Destroy.
 */
#include "shell/display/destroy_by_time.h"

#include "platform/core/game_object.h"

namespace sg {

void DestroyByTime::Start() {
  Destroy(&gameObject(), LifeTime);
}

}  // namespace sg
