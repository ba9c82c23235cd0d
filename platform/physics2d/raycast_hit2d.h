#pragma once

#include "platform/math/vec.h"

namespace sg {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a 2D ray cast. Reads as false when the ray hit nothing.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the body the collider belongs to; null when static
  Transform* transform = nullptr;    // the collider's own transform
  Vec2 point;                        // where the ray enters the collider
  Vec2 normal;                       // surface normal there, pointing back along the ray
  float distance = 0;                // from the ray origin to `point`
  float fraction = 0;                // distance / cast length (the internal cap when unlimited)

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace sg
