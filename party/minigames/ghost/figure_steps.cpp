/*
 * Reads the steering body's state each frame and turns it into an animation name, a facing and
 * step sounds.
 */
#include "party/minigames/ghost/figure_steps.h"

#include <cmath>

#include "party/minigames/common/steering_body.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

void FigureSteps::Update() {
  const SteeringBody* runner = body.get();
  if (runner == nullptr || !runner->IsSMove) {
    Anim = kStopClip;
    StepTimer = 0;
    return;
  }
  if (runner->atMaxSpeed())
    Anim = kMoveClip;
  const Vec2 v = runner->velocity();
  // Nearly still: the facing stays and the step timer waits.
  if (v.Length() < 0.05f)
    return;
  // Zero degrees faces up: running right, (1, 0), gives atan2(-1, 0), which is -90 degrees.
  if (look)
    look->transform().SetLocalEulerAngles({0, 0, std::atan2(-v.x, v.y) * kRad2Deg});
  StepTimer += Time::deltaTime();
  if (StepTimer < kStepEvery)
    return;
  StepTimer = 0;
  if (Source) {
    if (const ClipPtr step = Random::value() < 0.5f ? Step1 : Step2)
      Source->PlayOneShot(step);
  }
}

}  // namespace sg
