/*
 * Crossfades between Run and Idle as horizontal speed crosses kRunSpeed.
 */
#include "games/fans/fans_runner_pose.h"

#include "platform/graphics/animator.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

void FansRunnerPose::Update() {
  if (!animator || !body)
    return;
  Vec3 v = body->velocity();
  // Falling alone does not count as running.
  v.y = 0;
  const bool running = v.Length() > kRunSpeed;
  // Fading only on a change avoids restarting the fade every frame.
  if (running == running_)
    return;
  running_ = running;
  animator->CrossFade(running ? "Run" : "Idle", 0.15f);
}

}  // namespace sg
