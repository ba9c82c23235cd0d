/*
 * Moves by changing its transform each frame and probes ahead with a ray. The first hit stores the
 * surface normal, which `Update` then uses on each later frame to steer.
 */
#include "games/human_race/turn_around_on_contact.h"

#include "platform/core/game_object.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/time/time.h"

namespace sg {

void TurnAroundOnContact::Start() {
  if (auto* body = gameObject().GetComponent<Rigidbody>())
    body->SetIsKinematic(true);
  state = States::Moving;
}

void TurnAroundOnContact::Update() {
  const float dt = Time::deltaTime();
  if (state == States::Moving) {
    transform().Translate(transform().forward() * movingSpeed * dt, Space::kWorld);
    RaycastHit hit;
    if (Physics::Raycast(transform().position(), transform().forward(), hit, 1, mask)) {
      hitNormal = hit.normal;
      isRayHitAnotherObj = true;
      state = States::TurnAround;
    }
    return;
  }
  // Only the normal's z counts: -1 gives a yaw of -180, a surface facing along x gives 0. At 60
  // frames/s each step closes about 83% of the gap; from 0.02 s per frame upwards the clamp makes
  // it the whole gap.
  const Vec3 target{0, hitNormal.z * 180, 0};
  transform().SetEulerAngles(Vec3::Lerp(transform().eulerAngles(), target, Clamp01(dt * 50)));
  transform().Translate(transform().forward() * OnCollidemovingSpeed * dt, Space::kWorld);
}

}  // namespace sg
