/*
 * Overwrites the body's whole velocity on each physics step; the vertical part is set to 0, so
 * falling speed never builds up.
 */
#include "games/human_race/character_behaviour.h"

#include "platform/core/game_object.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

void CharacterBehaviour::FixedUpdate() {
  auto* body = gameObject().GetComponent<Rigidbody>();
  if (body == nullptr)
    return;
  const Vec3 facing = transform().forward();
  body->SetVelocity({facing.x * MovingSpeed, 0, facing.z * MovingSpeed});
}

}  // namespace sg
