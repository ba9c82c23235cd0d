#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics3d/collider.h"

namespace sg {

// Triangles for a MeshCollider, in the object's local frame, three indices per triangle.
// Triangles are double-sided for contacts, movers and queries alike.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
};

// Static triangle geometry (course pieces, terrain). Mesh colliders never move with a dynamic
// body: one under a Rigidbody is left out of that body and a warning is logged once.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
  }
  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::kMesh, .center = center(), .mesh = mesh_.get()};
  }

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace sg
