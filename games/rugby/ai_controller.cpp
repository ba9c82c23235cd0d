/*
 * Steps forward first and turns afterwards, so a new heading takes effect on the next frame.
 * Without a target the bot keeps running straight.
 */
#include "games/rugby/ai_controller.h"

#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/time/time.h"

namespace sg {

void AIController::Awake() {
  instance = this;
  rb = gameObject().GetComponent<Rigidbody>();
}

void AIController::Update() {
  if (!rb || !rb->isKinematic())
    return;
  Transform& t = transform();
  Vec3 at = t.position();
  // Resetting the height each frame also lifts a recovered bot back up after a fall.
  at.y = rugby_keys::kRunnerHeight;
  at = at + t.forward() * (speed * Time::deltaTime());
  t.SetPosition(at);
  if (!Target)
    return;
  Vec3 to = Target->transform().position() - at;
  // Dropping y keeps the turn level and makes `kNear` a ground distance. At 60 frames/s each turn
  // covers half of the remaining angle.
  to.y = 0;
  if (to.Length() <= kNear)
    return;
  t.SetRotation(Quat::Slerp(t.rotation(), Quat::LookRotation(to), Time::deltaTime() * kTurnRate));
}

}  // namespace sg
