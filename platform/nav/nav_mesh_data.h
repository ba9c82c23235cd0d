#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/nav/nav_build_settings.h"
#include "platform/nav/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace sg {

// One built navigation mesh (Detour) and the query object over it. Made by BuildNavMeshData and
// shared: the per-scene cache keeps it across scene loads.
class NavMeshData {
 public:
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  dtNavMesh& mesh() const { return *mesh_; }
  dtNavMeshQuery& query() const { return *query_; }
  const NavMeshBuildSettings& settings() const { return settings_; }
  int polygonCount() const { return polygonCount_; }
  float cellSize() const { return cellSize_; }
  double buildMilliseconds() const { return buildMilliseconds_; }
  // The mesh as Detour's packer wrote it, before loading: what LoadNavMeshData takes back.
  const std::vector<unsigned char>& packed() const { return packed_; }

  // The walkable surface as triangles (detail mesh), x, y, z per vertex and three per
  // triangle, for the debug view and tests.
  void Triangles(std::vector<Vec3>& out) const;

 private:
  friend std::shared_ptr<NavMeshData> BuildNavMeshData(const NavGeometry&,
                                                       const NavMeshBuildSettings&,
                                                       std::string* error);
  friend std::shared_ptr<NavMeshData> LoadNavMeshData(const unsigned char*, size_t,
                                                      const NavMeshBuildSettings&, int, float,
                                                      std::string*);
  NavMeshData() = default;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  NavMeshBuildSettings settings_;
  int polygonCount_ = 0;
  float cellSize_ = 0;
  double buildMilliseconds_ = 0;
  std::vector<unsigned char> packed_;
};

// Voxelises `geometry` and builds its walkable surface for agents of `settings`. Null, with a
// reason in `error`, when nothing is walkable or Recast fails.
std::shared_ptr<NavMeshData> BuildNavMeshData(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& settings,
                                              std::string* error);

// A mesh from the bytes of NavMeshData::packed() (of a build with these settings, cell size and
// polygon count): the same mesh as that build's. Null, with a reason, when Detour refuses them.
std::shared_ptr<NavMeshData> LoadNavMeshData(const unsigned char* packed, size_t size,
                                             const NavMeshBuildSettings& settings, int polygons,
                                             float cellSize, std::string* error);

// A point of Recast's and Detour's float triples.
inline Vec3 ToVec(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace sg
