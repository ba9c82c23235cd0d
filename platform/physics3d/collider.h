#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/physics3d/physics_types.h"

namespace sg {

class Rigidbody;
struct CollisionMesh;
namespace physics3d {
struct ColliderRecord;
class BulletScene;
class CapsuleMover;
class PhysicsWorld;
}  // namespace physics3d

// What a collider's shape is, in the collider object's local frame before its scale.
struct ColliderShape {
  enum class Kind { kBox, kSphere, kCapsule, kMesh };
  Kind kind = Kind::kBox;
  Vec3 center{};
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule, end to end
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  const CollisionMesh* mesh = nullptr;
};

// Base of the 3D colliders. A collider belongs to the nearest enabled Rigidbody on its object or
// above it; without one it is static (it still follows its transform when game code moves it).
// Triggers never push anything back; they report OnTriggerEnter/Stay/Exit instead of collisions.
// Shape sizes follow the object's world scale (lossy scale, checked before every step).
// Disabling the component, or deactivating its object, takes the collider out of the world.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local frame.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // True while the collider takes part in the physics world.
  bool isInWorld() const { return record_ != nullptr; }

  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this from every setter that changes the shape.
  void ShapeChanged();

 private:
  friend class physics3d::PhysicsWorld;
  friend class physics3d::BulletScene;
  friend class physics3d::CapsuleMover;
  bool isTrigger_ = false;
  Vec3 center_{};
  PhysicMaterial material_{};
  uint32_t shapeVersion_ = 0;
  physics3d::ColliderRecord* record_ = nullptr;
};

}  // namespace sg
