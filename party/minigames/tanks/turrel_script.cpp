/*
 * Aims and fires an arena turret. The physics step copies the sensed target into Puck and turns
 * towards it; the frame update runs the shot timer and reads Puck.
 */
#include "party/minigames/tanks/turrel_script.h"

#include <cmath>

#include "party/minigames/common/sense.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {

void TurrelScript::FixedUpdate() {
  if (!IsNeedRotation)
    return;
  Sense* sense = CheckTarget ? CheckTarget->GetComponent<Sense>() : nullptr;
  Puck = sense != nullptr ? sense->Puck : Ref<Rigidbody2D>();
  if (!Puck)
    return;
  const Vec2 d = Puck->position() - transform().position().xy();
  const float degrees = std::atan2(d.y, d.x) * kRad2Deg;
  // Each step covers a fraction of the angle left, 0.026 for a delta of 0.02 s, so the turn slows
  // near the target.
  transform().SetRotation(Quat::Slerp(transform().rotation(), Quat::Euler(0, 0, degrees),
                                      Time::deltaTime() * kTurnRate));
}

void TurrelScript::Update() {
  ShhotTimer += Time::deltaTime();
  // The timer runs on without a target, so a turret that has waited past ShootTime fires on the
  // first frame it has one.
  if (ShhotTimer < ShootTime || (IsNeedRotation && !Puck))
    return;
  for (const Ref<GameObject>& muzzle : LaserTransform) {
    if (!muzzle || !Laser)
      continue;
    GameObject* laser =
        Laser.Instantiate(muzzle->transform().position(), muzzle->transform().rotation());
    if (laser)
      laser->SetName(gameObject().name());
  }
  ShhotTimer = 0;
}

}  // namespace sg
