#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

class Collider2D;

// A conveyor pad on the "Effector" layer: every tank on it is carried along `direction` at
// `speed` units per second. Projectiles and the bots' rays pass over it.
class PushZone : public Component {
 public:
  Vec2 direction{1, 0};
  float speed = 2;

  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace sg
