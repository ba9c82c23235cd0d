#pragma once

#include "platform/math/quat.h"

namespace sg {

// Quat::Euler for angles that change one axis at a time (an animated joint mostly turns about
// one axis): each axis keeps its last angle's half-angle sine and cosine and remakes them only
// when that angle's bits change, so the result is Quat::Euler's, bit for bit.
class EulerCache {
 public:
  EulerCache();
  Quat Get(Vec3 degrees);

 private:
  float angle_[3];
  float s_[3], c_[3];
};

}  // namespace sg
