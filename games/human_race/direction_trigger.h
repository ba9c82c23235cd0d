#pragma once

#include "platform/core/component.h"

namespace sg {

enum class Direction { left = 0, right = 1 };

// A direction zone: every runner leaves it running in the zone's direction.
class DirectionTrigger : public Component {
 public:
  Direction direction = Direction::right;

  void OnTriggerEnter(Collider& other) override;
  // Whether a runner whose yaw reads `yaw` must turn. Only exactly 90° counts as running right.
  static bool MustTurn(float yaw, Direction direction);
};

}  // namespace sg
