#pragma once

// Conversions between the engine's types and Box2D's. Only the physics2d sources include this.
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <cstdint>

#include "platform/math/vec.h"
#include "platform/physics2d/pose2d.h"

namespace sg {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}
inline b2Transform ToB2(const Pose2D& pose) {
  return b2Transform(ToB2(pose.position), b2Rot(pose.angle));
}

// Fixtures carry their collider, bodies their Rigidbody2D (none for a static collider's own body).
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  // Box2D 2.4 offers no const accessor for user data.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body* body) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

}  // namespace sg
