#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace sg {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen by the receiver: `normal` points out of the other collider
// towards this one; `separation` is negative while they overlap.
struct ContactPoint {
  Vec3 point{};
  Vec3 normal{};
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive. Everything describes the other side except
// `contacts`, which name both. Exit carries no contacts.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the body it moves with, or null when static
  GameObject* gameObject = nullptr;  // the other collider's object
  Transform* transform = nullptr;    // the other collider's transform
  // Velocity of the other side relative to this one before the step (other minus this).
  Vec3 relativeVelocity{};
  std::vector<ContactPoint> contacts;

  int contactCount() const { return int(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts[size_t(index)]; }
};

}  // namespace sg
