/*
 * Scales the turn by the frame time, so the spin keeps its pace at any frame rate.
 */
#include "party/minigames/stickman_run/saw_script.h"

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace sg {

void SawScript::Update() {
  transform().Rotate(Vec3{0, 0, RotationSpeed * Time::deltaTime()});
}

}  // namespace sg
