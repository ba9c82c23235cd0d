#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace sg {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a collision, as seen by the receiving side.
struct ContactPoint2D {
  Vec2 point;               // world position, midway between the two surfaces
  Vec2 normal;              // unit normal pointing from the other collider towards this one
  float separation = 0;     // negative when the surfaces overlap
  float normalImpulse = 0;  // impulses the solver applied at this point in the last step
  float tangentImpulse = 0;
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiving side's collider
};

// What a collision callback receives. The naming follows the convention the game code assumes:
// `collider`, `rigidbody` and `gameObject` are the OTHER side; `otherCollider` and
// `otherRigidbody` are the receiving side. Pointers are valid for the current frame.
struct Collision2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null when the other collider is static
  // The other body's object when it has a body, else the other collider's object.
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;  // gameObject's transform
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  // Velocity of the other body relative to this one, from the velocities the step began with
  // (so an impact reports the approach speed, not the speed after the solver stopped it).
  Vec2 relativeVelocity;
  // Empty for exit events.
  std::vector<ContactPoint2D> contacts;

  int contactCount() const { return int(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(size_t(index)); }
};

}  // namespace sg
