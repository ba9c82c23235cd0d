#pragma once

#include <cmath>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class Transform;

// A rigid 2D placement: rotate by `angle` (radians, counter-clockwise), then translate.
struct Pose2D {
  Vec2 position;
  float angle = 0;

  Vec2 Rotate(Vec2 v) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
  }
  Vec2 Apply(Vec2 local) const { return Rotate(local) + position; }
  Pose2D Inverse() const {
    const Pose2D inv{{}, -angle};
    return {inv.Rotate(-position), -angle};
  }
  // This pose followed by `local` expressed in it.
  Pose2D operator*(const Pose2D& local) const {
    return {Apply(local.position), angle + local.angle};
  }
  bool operator==(const Pose2D&) const = default;
};

// The rotation about the screen axis (z) of a rotation, in radians.
float ZAngle(const Quat& rotation);
// `current` with its rotation about z replaced by `radians`, keeping any tilt about x and y.
Quat WithZAngle(const Quat& current, float radians);
// The 2D part of an object's world pose: x, y and the z rotation.
Pose2D WorldPose2D(const Transform& transform);

}  // namespace sg
