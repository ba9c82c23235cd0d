/*
 * Moves the camera towards its target plus an offset by a capped step each late frame, without
 * overshooting the goal.
 */
#include "games/rugby/glq_camera_controller.h"

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void GLQCameraController::LateUpdate() {
  if (!target)
    return;
  const Vec3 goal = target->transform().position() + offset;
  transform().SetPosition(
      Vec3::MoveTowards(transform().position(), goal, speed * Time::deltaTime()));
}

}  // namespace sg
