/*
 * Turns each star of a burst into a projectile of its own: Awake detaches it with its world pose
 * kept, Start launches it and sets its time limit, and a first collision ends it early.
 */
#include "party/minigames/ninja/shurikan_script.h"

#include "platform/core/game_object.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

void ShurikanScript::Awake() {
  transform().SetParent(nullptr, true);
}

void ShurikanScript::Start() {
  if (rb)
    rb->SetVelocity(transform().right() * Speed);
  Destroy(&gameObject(), LifeTime);
}

void ShurikanScript::Update() {
  if (look)
    look->transform().SetLocalEulerAngles(look->transform().localEulerAngles() + Vec3{0, 0, Speed});
}

void ShurikanScript::OnCollisionEnter(const Collision&) {
  // Destruction need not be immediate, so a star touching two colliders in one step can arrive
  // here twice; the flag keeps it to one explosion.
  if (spent_)
    return;
  spent_ = true;
  SmallExplosion.Instantiate(transform().position(), Quat::Identity());
  Destroy(&gameObject());
}

}  // namespace sg
