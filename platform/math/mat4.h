#pragma once

#include <cmath>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

// Column-major 4x4 matrix (m[column][row]), as OpenGL expects it.
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  static Mat4 Translate(Vec3 t);
  static Mat4 Scale(Vec3 s);
  static Mat4 Rotate(Quat q);
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  // Right-handed view space looking down -z; the engine's world is left-handed (+z forward), so the
  // view matrix flips z. fovY in degrees.
  static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  // View matrix of a camera at `position` with rotation `rotation` (camera looks along +z).
  static Mat4 View(Vec3 position, Quat rotation);

  Mat4 operator*(const Mat4& o) const;
  // Inline, as every world position read after a write transforms a point.
  Vec4 operator*(Vec4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
  }
  Vec3 TransformPoint(Vec3 p) const {  // with perspective divide
    const Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    const float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
  }
  Mat4 Inverse() const;
  const float* data() const { return &m[0][0]; }
  bool operator==(const Mat4&) const = default;
};

// The first three rows of column `c`: an axis (0-2) or the translation (3).
inline Vec3 Column(const Mat4& m, int c) {
  return {m.m[c][0], m.m[c][1], m.m[c][2]};
}

}  // namespace sg
