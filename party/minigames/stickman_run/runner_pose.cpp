#include "party/minigames/stickman_run/runner_pose.h"

#include <cmath>

#include "party/minigames/stickman_run/run_tags.h"
#include "platform/core/transform.h"
#include "platform/graphics/animator.h"
#include "platform/time/time.h"

namespace sg {

void RunnerPose::Update() {
  const bool running = anim && anim->currentClip() == run_tags::kRunAnimation;
  // The stride's own clock: the animation's clip is a named state that does not loop.
  stride_ = running ? stride_ + Time::deltaTime() : strideOffset;
  const float phase = std::sin(stride_ * 2 * 3.14159265f / strideSeconds);
  const float legSwing = running ? 38 * phase : 0;
  const float armSwing = running ? 34 * phase : 0;
  const float stand = running ? 0.0f : 14.0f;  // feet a little apart when standing
  for (size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? 1.0f : -1.0f;
    if (legs[i])
      legs[i]->SetLocalEulerAngles({0, 0, side * (legSwing + stand)});
    if (arms[i])
      arms[i]->SetLocalEulerAngles({0, 0, -side * (armSwing + stand * 1.5f)});
  }
}

}  // namespace sg
