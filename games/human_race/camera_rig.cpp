/*
 * Follows the first live target in list order, looking ahead in the direction it faces.
 */
#include "games/human_race/camera_rig.h"

#include "platform/core/game_object.h"

namespace sg {

GameObject* CameraRig::currentTarget() const {
  for (const Ref<GameObject>& target : targets) {
    if (target && !target->isDestroyPending())
      return target.get();
  }
  return nullptr;
}

void CameraRig::Start() {
  // A factor of 1 puts the camera in place at once, without a sweep from its scene position.
  Place(1);
}

void CameraRig::LateUpdate() {
  Place(damping);
}

void CameraRig::Place(float t) {
  const GameObject* target = currentTarget();
  if (target == nullptr)
    return;
  const float facing = target->transform().forward().x;
  // Facing changes sign when the target turns, so the lead is eased across instead of jumping by
  // twice lookAhead.
  lead_ += (lookAhead * facing - lead_) * Clamp01(t);
  const Vec3 focus = target->transform().position() + Vec3{lead_, 0, 0};
  transform().SetPosition(Vec3::Lerp(transform().position(), focus + followOffset, Clamp01(t)));
  const Vec3 look = focus + lookOffset - transform().position();
  // A zero-length vector has no direction to look along, so the old rotation stays.
  if (look.SqrLength() > 1e-6f)
    transform().SetRotation(Quat::LookRotation(look));
}

}  // namespace sg
