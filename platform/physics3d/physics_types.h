#pragma once

#include <cstdint>

namespace sg {

// How AddForce and AddTorque read their argument.
enum class ForceMode {
  kForce,           // newtons, spread over the next fixed step (uses the mass)
  kAcceleration,    // units/s², spread over the next fixed step (ignores the mass)
  kImpulse,         // newton-seconds, applied at once (uses the mass)
  kVelocityChange,  // units/s, applied at once (ignores the mass)
};

// Axes a body may not move along or turn about, in world axes.
enum class RigidbodyConstraints : uint32_t {
  kNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  kFreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  kFreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) & uint32_t(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~uint32_t(a) & uint32_t(RigidbodyConstraints::kFreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (uint32_t(set) & uint32_t(bits)) != 0;
}

// Which sides of a character controller touched something during its last Move.
enum class CollisionFlags : uint32_t {
  kNone = 0,
  kSides = 1,
  kAbove = 2,
  kBelow = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(uint32_t(a) | uint32_t(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(uint32_t(a) & uint32_t(b));
}
constexpr bool HasAny(CollisionFlags set, CollisionFlags bits) {
  return (uint32_t(set) & uint32_t(bits)) != 0;
}

// Whether a query reports trigger colliders. kUseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { kUseGlobal, kIgnore, kCollide };

// Surface response of a collider. Friction and bounciness of two touching colliders are averaged.
struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0;
};

}  // namespace sg
