#pragma once

#include "platform/math/vec.h"

namespace sg {

class Collider;
class Rigidbody;
class Transform;

// A query hit. `normal` points out of the surface hit; `distance` is measured along the query
// direction from its origin (for a sphere cast, how far the sphere's centre travelled).
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// A ray: an origin and a direction (normalised on construction when not zero).
struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};
  Ray() = default;
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.Normalized()) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sg
