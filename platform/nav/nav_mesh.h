#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// The result of a mesh query. `hit` is false when the query found nothing (then the position is
// the query's input and the distance infinite).
struct NavMeshHit {
  Vec3 position{};
  Vec3 normal{};  // Raycast: the boundary's outward normal where the ray stopped
  float distance = std::numeric_limits<float>::infinity();
  bool hit = false;
};

enum class NavMeshPathStatus { kPathComplete, kPathPartial, kPathInvalid };

// A path's corners from its start to its end (or, for a partial path, to the reachable point
// nearest the end), all on the mesh.
struct NavMeshPath {
  std::vector<Vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::kPathInvalid;
  void ClearCorners() { corners.clear(); }
  float Length() const;
};

// Queries on the active scene's navigation mesh, built from the scene's NavMeshSurface (see
// nav_mesh_surface.h). Without a mesh every query finds nothing. Queries see the mesh only: a
// moving body or an agent is no obstacle for them.
//
// Area masks: bit 0 is the walkable area, the only one agents walk on; kAllAreas is what the
// games pass.
class NavMesh {
 public:
  static constexpr int kAllAreas = -1;
  static constexpr int kWalkableArea = 0;

  // The nearest point of the mesh within `maxDistance` of `source` (a sphere, not a box). False,
  // with hit.hit false, when no part of the mesh is that close.
  static bool SamplePosition(Vec3 source, NavMeshHit& hit, float maxDistance,
                             int areaMask = kAllAreas);
  // Walks a straight line along the mesh surface from `source` (taken to the mesh below or above
  // it) toward `target`, seen from above. True when a boundary stops it first: hit is where and
  // which way the boundary faces. False when the target is reached: hit is the target's point on
  // the mesh. True with the distance 0 when the source is not on the mesh.
  static bool Raycast(Vec3 source, Vec3 target, NavMeshHit& hit, int areaMask = kAllAreas);
  // A path between the mesh points nearest the two ends. False (status kPathInvalid, no corners)
  // when either end is off the mesh; a target on an unconnected part gives a partial path.
  static bool CalculatePath(Vec3 source, Vec3 target, NavMeshPath& path, int areaMask = kAllAreas);
  // A random mesh point within `radius` of `center`'s nearest mesh point, connected to it, drawn
  // from the game's seeded generator (Random), so headless runs repeat it.
  static bool RandomPoint(Vec3 center, float radius, NavMeshHit& hit, int areaMask = kAllAreas);

  // True when the active scene has a built mesh (it is built on demand).
  static bool exists();

  // The debug view: when on, the window draws the mesh's triangles' edges and every agent's path.
  // F9 in the window toggles it; `--nav-debug` starts with it on.
  static bool debugDraw();
  static void SetDebugDraw(bool on);
};

}  // namespace sg
