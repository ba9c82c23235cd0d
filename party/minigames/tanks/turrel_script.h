#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class Rigidbody2D;

// An arena turret. A fixed one (`IsNeedRotation` clear) fires a volley from both muzzles every
// `ShootTime` seconds whatever is in front; a watching one turns towards the nearest tank its
// `Sense` (on `CheckTarget`) has found and fires only while it has one. Its lasers carry the
// turret's name, which no tank bears, so they hit every tank.
class TurrelScript : public Component {
 public:
  bool IsNeedRotation = false;
  Prefab Laser;
  std::array<Ref<GameObject>, 2> LaserTransform;
  Ref<GameObject> CheckTarget;
  Ref<Rigidbody2D> Puck;
  float ShootTime = 3;
  float ShhotTimer = 0;

  static constexpr float kTurnRate = 1.3f;

  void FixedUpdate() override;
  void Update() override;
};

}  // namespace sg
