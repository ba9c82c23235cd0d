#pragma once

#include "platform/math/vec.h"

namespace sg {

// World settings of the 2D physics.
class Physics2D {
 public:
  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
};

}  // namespace sg
