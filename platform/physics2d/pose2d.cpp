#include "platform/physics2d/pose2d.h"

#include <cmath>

#include "platform/core/transform.h"

namespace sg {

namespace {
// Flat objects, the common case, rotate about z only; their angle needs no Euler decomposition.
bool IsPureZ(const Quat& q) {
  return std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f;
}
}  // namespace

float ZAngle(const Quat& q) {
  if (IsPureZ(q))
    return 2.0f * std::atan2(q.z, q.w);
  return q.EulerAngles().z * kDeg2Rad;
}

Quat WithZAngle(const Quat& current, float radians) {
  if (IsPureZ(current))
    return Quat{0, 0, std::sin(radians * 0.5f), std::cos(radians * 0.5f)};
  const Vec3 e = current.EulerAngles();
  return Quat::Euler(e.x, e.y, radians * kRad2Deg);
}

Pose2D WorldPose2D(const Transform& transform) {
  return {transform.position().xy(), ZAngle(transform.rotation())};
}

}  // namespace sg
