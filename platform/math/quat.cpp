#include "platform/math/quat.h"

#include <cmath>

namespace sg {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 a = axis.Normalized();
  const double half = double(degrees) * 0.5 * (3.14159265358979323846 / 180.0);
  const float s = float(std::sin(half));
  return Quat{a.x * s, a.y * s, a.z * s, float(std::cos(half))};
}

namespace {
// The sine and cosine of half the angle, as AngleAxis works them out. A zero angle needs no
// library call: sin(±0) is ±0 and cos(±0) is 1, exactly (most joints turn about one axis).
void HalfSinCos(float degrees, float& s, float& c) {
  if (degrees == 0) {
    s = degrees;
    c = 1;
    return;
  }
  const double half = double(degrees) * 0.5 * (3.14159265358979323846 / 180.0);
  s = float(std::sin(half));
  c = float(std::cos(half));
}
}  // namespace

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz. Each factor is AngleAxis about its unit axis,
  // made the same way (0 × s keeps the sign AngleAxis gives the zero parts).
  float sx, cx, sy, cy, sz, cz;
  HalfSinCos(xDeg, sx, cx);
  HalfSinCos(yDeg, sy, cy);
  HalfSinCos(zDeg, sz, cz);
  const Quat qy{0.0f * sy, sy, 0.0f * sy, cy};
  const Quat qx{sx, 0.0f * sx, 0.0f * sx, cx};
  const Quat qz{0.0f * sz, 0.0f * sz, sz, cz};
  return qy * qx * qz;
}

Quat Quat::Normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-8f)
    return Identity();
  return {x / len, y / len, z / len, w / len};
}

namespace {
float NormalizeDegrees(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0)
    d += 360.0;
  const double nearest = std::round(d);
  if (std::fabs(d - nearest) < 1e-4)
    d = nearest;
  if (d >= 360.0)
    d -= 360.0;
  return float(d);
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of qy * qx * qz, computed in double so that exact angles survive the round trip.
  const double qx = x, qy = y, qz = z, qw = w;
  double sinX = 2.0 * (qw * qx - qy * qz);
  if (sinX > 1.0)
    sinX = 1.0;
  if (sinX < -1.0)
    sinX = -1.0;
  const double rx = std::asin(sinX);
  double ry, rz;
  if (std::fabs(sinX) > 0.9999999) {
    // Gimbal lock: put the whole remaining rotation into y.
    ry = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    rz = 0.0;
  } else {
    ry = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
    rz = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
  }
  constexpr double k = 180.0 / 3.14159265358979323846;
  return {NormalizeDegrees(rx * k), NormalizeDegrees(ry * k), NormalizeDegrees(rz * k)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() < 1e-10f)
    return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.SqrLength() < 1e-10f)
    r = Vec3::Cross(Vec3{1, 0, 0}, f).Normalized();
  const Vec3 u = Vec3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  if (cosTheta > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

float Quat::Angle(Quat a, Quat b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  if (d > 1)
    d = 1;
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0)
    return to;
  return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

}  // namespace sg
