#pragma once

#include "platform/math/vec.h"

namespace sg {

// World settings of the 3D physics.
class Physics {
 public:
  static Vec3 gravity();
  static void SetGravity(Vec3 gravity);
};

}  // namespace sg
