#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/math/vec.h"
#include "platform/physics2d/collider_shape2d.h"
#include "platform/physics2d/physics2d_sim_state.h"
#include "platform/physics2d/physics_material2d.h"

namespace sg {

class Rigidbody2D;

// An axis-aligned rectangle in world space.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or its
// ancestors; without one it is static. Its layer is its own object's layer, read afresh for
// queries and for contact filtering at every step. Geometry follows the object's world scale
// (absolute values; a negative scale mirrors offsets and outlines). Contacts are reported to the
// components of its object and of its body's object (README.md has the rules).
class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Null means the default material (friction 0.4, bounciness 0).
  const std::shared_ptr<const PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<const PhysicsMaterial2D> material);

  // The body this collider moves with, or null when it is static or not in the simulation.
  Rigidbody2D* attachedRigidbody() const { return sim_.attached; }
  // Whether the collider currently takes part in physics (enabled, active, body simulated).
  bool isSimulated() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // World bounds of the collider as the physics sees it; empty at the object's position when the
  // collider is not in the simulation.
  Bounds2D bounds() const;
  // Whether the two are in contact as of the last step's events.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(uint32_t layerMask = LayerMask::kEverything) const;

  // The outline as convex pieces in the object's frame, `scale` applied.
  virtual void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Engine-internal state (physics2d_sim_state.h).
  Collider2DSim& sim() { return sim_; }
  const Collider2DSim& sim() const { return sim_; }

 protected:
  // Geometry setters call this so the fixtures are rebuilt at once.
  void ShapeChanged();

 private:
  Vec2 offset_;
  bool isTrigger_ = false;
  std::shared_ptr<const PhysicsMaterial2D> material_;
  Collider2DSim sim_;
};

}  // namespace sg
