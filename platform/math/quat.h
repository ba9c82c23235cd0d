#pragma once

#include "platform/math/vec.h"

namespace sg {

// Rotation as a unit quaternion. Euler angles are in degrees and follow the engine convention the
// games assume: a rotation about z, then x, then y (so yaw is the y angle).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
  // Rotation whose forward (+z) looks along `forward` with `up` as close to up as possible.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat Slerp(Quat a, Quat b, float t);  // t is clamped to 0..1
  static float Angle(Quat a, Quat b);          // degrees between two rotations
  static Quat RotateTowards(Quat from, Quat to, float maxDegrees);

  // Euler angles in 0..360. Angles that come back within 1e-4 degrees of a whole degree are
  // snapped to it, so a rotation built from 90 degrees reads back as exactly 90.
  Vec3 EulerAngles() const;

  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Inline: every transform read that recomputes a matrix turns three axes.
  Vec3 operator*(Vec3 v) const {
    const Vec3 q{x, y, z};
    const Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
  }
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  bool operator==(const Quat&) const = default;
};

}  // namespace sg
