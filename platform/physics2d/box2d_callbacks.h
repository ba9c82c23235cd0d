#pragma once

// The listeners the physics world installs in Box2D. Only the physics2d sources include this.
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/layer_collision_matrix.h"

namespace sg {

// Contacts between colliders whose layers the matrix separates are never made. Layers are read
// from the objects when a pair is (re)considered; a layer change re-filters the collider.
class LayerContactFilter : public b2ContactFilter {
 public:
  explicit LayerContactFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const LayerCollisionMatrix& layers_;
};

// A body travelling a transform write would otherwise be braked by friction against the floor
// it moves along, falling short of where the game put it.
class MoveFrictionListener : public b2ContactListener {
 public:
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

}  // namespace sg
