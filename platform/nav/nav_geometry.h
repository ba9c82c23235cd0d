#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/nav/nav_mesh_modifier.h"

namespace sg {

struct ColliderShape;

// A collider's place in the world: its object's position and rotation, and its world scale
// applied to the shape's own dimensions (the way the physics world sizes it).
struct ShapePose {
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{1, 1, 1};
};

// Triangles in world space, the input of a mesh build.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> indices;     // three per triangle
  std::vector<NavArea> areas;   // one per triangle
  Vec3 boundsMin{}, boundsMax{};

  int triangleCount() const { return int(areas.size()); }
  bool empty() const { return areas.empty(); }
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area);
  // A hash of every vertex, index and area: equal geometry gives equal hashes.
  uint64_t Hash() const;
};

// Adds a collider shape as triangles. Spheres and capsules become coarse polyhedra: fine for
// voxels a third of an agent wide.
void AppendColliderShape(NavGeometry& geometry, const ColliderShape& shape, const ShapePose& pose,
                         NavArea area);

// Every collider of the active scene that enters a build (see NavMeshModifier), in scene order,
// restricted to the objects whose layer is in `layerMask`.
NavGeometry GatherSceneGeometry(uint32_t layerMask);

}  // namespace sg
