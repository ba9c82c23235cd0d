/*
 * Start snaps the camera into place and LateUpdate eases it there, both through Place.
 */
#include "common/follow_camera.h"

#include "platform/core/game_object.h"

namespace sg {

GameObject* FollowCamera::currentTarget() const {
  for (const Ref<GameObject>& target : targets) {
    if (target && !target->isDestroyPending())
      return target.get();
  }
  return nullptr;
}

void FollowCamera::Start() {
  Place(1);
}

void FollowCamera::LateUpdate() {
  Place(damping);
}

void FollowCamera::Place(float t) {
  const GameObject* target = currentTarget();
  if (target == nullptr)
    return;
  const float facing = target->transform().forward().x;
  // With `lookAhead` 4 and `t` 0.1, a turn from facing 1 to -1 moves the lead from 4 to 3.2 first.
  lead_ += (lookAhead * facing - lead_) * Clamp01(t);
  const Vec3 focus = target->transform().position() + Vec3{lead_, 0, 0};
  transform().SetPosition(Vec3::Lerp(transform().position(), focus + followOffset, Clamp01(t)));
  const Vec3 look = focus + lookOffset - transform().position();
  // A camera almost on its look point has no usable direction, so it keeps its rotation.
  if (lookAtTarget && look.SqrLength() > 1e-6f)
    transform().SetRotation(Quat::LookRotation(look));
}

}  // namespace sg
