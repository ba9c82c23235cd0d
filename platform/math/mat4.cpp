/*
 * Builds transform, projection and view matrices, and holds the two larger operations on them,
 * multiplication and inversion. Each builder starts from a default Mat4, the identity, and writes
 * the elements its transform sets. Storage is m[column][row], so a translation sits in m[3], and
 * in a product A * B it is B that acts on a point first. View depends on that order: move the
 * camera to the origin, undo its rotation, then flip z.
 */
#include "platform/math/mat4.h"

#include <cmath>

namespace sg {

Mat4 Mat4::Translate(Vec3 t) {
  Mat4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Mat4 Mat4::Rotate(Quat q) {
  // A rotation matrix's columns are the turned unit axes. The quaternion must have unit length, or
  // the axes come out wrong.
  const Vec3 cx = q * Vec3{1, 0, 0}, cy = q * Vec3{0, 1, 0}, cz = q * Vec3{0, 0, 1};
  Mat4 r;
  r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z;
  r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z;
  r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z;
  return r;
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  // Translate(t) * Rotate(q) * Scale(s) written out: the rotation's columns scaled, the
  // translation in the last column. Adding 0 keeps the results those of the two products
  // (which turn a -0 into +0).
  const Vec3 cx = q * Vec3{1, 0, 0}, cy = q * Vec3{0, 1, 0}, cz = q * Vec3{0, 0, 1};
  Mat4 r;
  // Each scale factor multiplies a whole column, so scaling happens along the object's own axes
  // before it is rotated.
  r.m[0][0] = cx.x * s.x + 0.0f, r.m[0][1] = cx.y * s.x + 0.0f, r.m[0][2] = cx.z * s.x + 0.0f;
  r.m[1][0] = cy.x * s.y + 0.0f, r.m[1][1] = cy.y * s.y + 0.0f, r.m[1][2] = cy.z * s.y + 0.0f;
  r.m[2][0] = cz.x * s.z + 0.0f, r.m[2][1] = cz.y * s.z + 0.0f, r.m[2][2] = cz.z * s.z + 0.0f;
  r.m[3][0] = t.x + 0.0f, r.m[3][1] = t.y + 0.0f, r.m[3][2] = t.z + 0.0f;
  return r;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
  // f is the cotangent of half the vertical angle: 90 degrees gives about 1. Depth maps to -1 at
  // nearZ and 1 at farZ after the divide by w. With near 1 and far 3, m[2][2] is -2 and m[3][2] is
  // -3, so z = -3 gives 6 - 3 = 3 over w = 3, which is 1.
  const float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
  Mat4 r;
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  r.m[2][2] = (farZ + nearZ) / (nearZ - farZ);
  // Copies -z into w, so the divide shrinks distant points; m[3][3] must then be 0 instead of the
  // identity's 1.
  r.m[2][3] = -1;
  r.m[3][2] = 2 * farZ * nearZ / (nearZ - farZ);
  r.m[3][3] = 0;
  return r;
}

Mat4 Mat4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Mat4 r;
  // Maps each range onto -1..1 and leaves w at 1. For left 0 and right 800 the scale is 0.0025 and
  // the offset -1, so x = 800 lands on 1. The two bounds of a range must differ, as their
  // difference is a divisor.
  r.m[0][0] = 2 / (rt - l);
  r.m[1][1] = 2 / (t - b);
  r.m[2][2] = -2 / (f - n);
  r.m[3][0] = -(rt + l) / (rt - l);
  r.m[3][1] = -(t + b) / (t - b);
  r.m[3][2] = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  // World to camera, then flip z so the camera's +z forward becomes OpenGL's -z.
  return Scale({1, 1, -1}) * Rotate(rotation.Inverse()) * Translate(-position);
}

Mat4 Mat4::operator*(const Mat4& o) const {
  // Each element sums its four products in k order, starting from 0; the rows of a column are
  // summed side by side so that the compiler can do them as one vector.
  Mat4 r;
  // Column c of the result is this matrix's columns weighted by the four numbers in column c of o.
  for (int c = 0; c < 4; ++c) {
    float s[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const float f = o.m[c][k];
      for (int row = 0; row < 4; ++row)
        s[row] += m[k][row] * f;
    }
    for (int row = 0; row < 4; ++row)
      r.m[c][row] = s[row];
  }
  return r;
}

// Inverts by cofactors: inv receives the transposed cofactor matrix, which is then divided by the
// determinant. It handles projections as well as affine transforms.
Mat4 Mat4::Inverse() const {
  const float* a = data();
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands the determinant along a[0..3], reusing the cofactors already worked out for them.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 r;
  // A matrix that is singular or nearly so yields the identity, with no other signal to the
  // caller. The limit is absolute: a uniform scale of 1e-7 has determinant 1e-21 and counts as
  // singular.
  if (std::fabs(det) < 1e-20f)
    return r;
  det = 1.0f / det;
  float* out = &r.m[0][0];
  for (int i = 0; i < 16; ++i)
    out[i] = inv[i] * det;
  return r;
}

}  // namespace sg
