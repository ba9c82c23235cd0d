#pragma once

// Conversions between the engine's maths types and Bullet's. Both are plain vectors and
// quaternions with the same component meaning, so the conversions copy components only.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg::physics3d {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(Vec3 p, Quat q) {
  return btTransform(ToBt(q), ToBt(p));
}
inline Vec3 ToVec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat ToQuat(const btQuaternion& q) {
  return Quat{q.x(), q.y(), q.z(), q.w()}.Normalized();
}

}  // namespace sg::physics3d
