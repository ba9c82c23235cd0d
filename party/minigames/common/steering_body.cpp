/*
 * Runs one steering step per physics tick: it takes the current velocity, asks Seek or Flee for an
 * acceleration, lets Integrate combine and cap them, then hands the result to the body or moves
 * the transform itself. The velocity and cap flag it leaves behind can be read between steps.
 */
#include "party/minigames/common/steering_body.h"

#include "party/minigames/common/steering.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/time/time.h"

namespace sg {

void SteeringBody::FixedUpdate() {
  Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
  if (!IsSMove) {
    velocity_ = {};
    atMaxSpeed_ = false;
    if (body != nullptr)
      body->SetVelocity({});
    return;
  }
  const Vec3 at3 = transform().position();
  const Vec2 at{at3.x, at3.y};
  if (body != nullptr)
    velocity_ = body->velocity();  // what the walls and the drag left of it
  // Without a target this stays zero, and Integrate only applies the cap.
  Vec2 acceleration{};
  if (const GameObject* aim = target.get()) {
    const Vec3 t = aim->transform().position();
    acceleration = behaviour == Behaviour::kSeek ? steering::Seek(at, {t.x, t.y}, maxAcceleration)
                                                 : steering::Flee(at, {t.x, t.y}, maxAcceleration);
  }
  const float dt = Time::deltaTime();
  velocity_ = steering::Integrate(velocity_, acceleration, dt, maxVelocity, &atMaxSpeed_);
  if (body != nullptr) {
    body->SetVelocity(velocity_);
  } else {
    transform().SetPosition({at.x + velocity_.x * dt, at.y + velocity_.y * dt, at3.z});
  }
}

}  // namespace sg
