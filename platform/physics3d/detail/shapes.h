#pragma once

// Bullet shapes for collider descriptions. Internal to platform/physics3d.
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/physics3d/collider.h"

namespace sg::physics3d {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> inner;
  std::unique_ptr<btStridingMeshInterface> meshData;
  float volume = 0;
};

// The shape of `desc` under the world scale `scale`, centred on its own origin (the centre
// offset goes into the shape's transform, see ShapePose). Null for a mesh without triangles.
BuiltShape BuildShape(const ColliderShape& desc, Vec3 scale);

// The world pose of a collider's shape: its object's position and rotation, moved by the
// (scaled) centre offset.
btTransform ShapePose(const Collider& collider);

// Whether `localPoint` (in the shape's frame) lies inside a convex shape. Triangle meshes have
// no inside.
bool ShapeContains(const btCollisionShape& shape, const btVector3& localPoint);

}  // namespace sg::physics3d
