/*
 * Builds the rotation from the angle between +y and the normal, about the axis perpendicular to
 * both.
 */
#include "party/minigames/ninja/hit_effect.h"

#include <cmath>

namespace sg {

Quat FromUpTo(Vec3 normal) {
  if (normal.SqrLength() < 1e-8f)
    return Quat::Identity();
  const Vec3 n = normal.Normalized();
  const Vec3 up{0, 1, 0};
  const float cosine = Vec3::Dot(up, n);
  if (cosine > 0.9999f)
    return Quat::Identity();
  // Opposite vectors have a zero cross product, so a fixed horizontal axis serves for the half
  // turn.
  if (cosine < -0.9999f)
    return Quat::AngleAxis(180, {1, 0, 0});
  const Vec3 axis = Vec3::Cross(up, n).Normalized();
  return Quat::AngleAxis(std::acos(cosine) * kRad2Deg, axis);
}

}  // namespace sg
