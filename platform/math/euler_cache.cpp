#include "platform/math/euler_cache.h"

#include <cstring>

namespace sg {

EulerCache::EulerCache() {
  for (int i = 0; i < 3; ++i) {
    angle_[i] = 0;
    Quat::HalfSinCos(0, s_[i], c_[i]);
  }
}

Quat EulerCache::Get(Vec3 degrees) {
  const float angles[3] = {degrees.x, degrees.y, degrees.z};
  for (int i = 0; i < 3; ++i) {
    // Bits, not values: -0 and +0 give different sines, and a NaN is remade like any angle.
    if (std::memcmp(&angles[i], &angle_[i], sizeof(float)) != 0) {
      angle_[i] = angles[i];
      Quat::HalfSinCos(angles[i], s_[i], c_[i]);
    }
  }
  return Quat::FromHalfSinCos(s_, c_);
}

}  // namespace sg
