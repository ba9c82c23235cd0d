#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// A moving obstacle that runs straight ahead until a ray of length 1 along its facing direction
// meets something on `mask`, then swings round (towards yaw = hit normal z × 180°) and carries on
// at its second speed. It turns once and never goes back to plain moving.
class TurnAroundOnContact : public Component {
 public:
  enum class States { Moving = 0, TurnAround = 1 };

  float movingSpeed = 2;
  float OnCollidemovingSpeed = 2;
  float TurningSpeed = 0;        // nothing reads it
  float onCollideTurnSpeed = 0;  // nothing reads it
  uint32_t mask = 0xFFFFFFFFu;
  States state = States::Moving;
  bool isRayHitAnotherObj = false;
  Vec3 hitNormal{};

  void Start() override;
  void Update() override;
};

}  // namespace sg
