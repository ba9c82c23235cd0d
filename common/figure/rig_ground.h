#pragma once

#include <array>
#include <vector>

#include "common/figure/figure_rig.h"

namespace sg::figure {

// How low a posed rig reaches: the lowest world y of its meshes' sample points (LowestPoint)
// with the hips at (0, hipsY, 0) and every joint turned by its Euler angles in degrees. The clips
// ask this at every sample of every clip, so it works out only what the answer needs: the height
// row of each joint's matrix and of each mesh's, in the order the full matrix products use (the
// same bits), and the sample points of only those meshes whose shape could still reach below the
// lowest point found so far.
class RigGround {
 public:
  explicit RigGround(const Rig& rig);

  // Not for use from two threads at once: it keeps each joint's last matrix.
  float Lowest(float hipsY, const std::array<Vec3, kJointCount>& euler) const;
  // The same answer from the full world matrices of every joint and mesh and every sample point.
  float LowestByMatrices(float hipsY, const std::array<Vec3, kJointCount>& euler) const;

 private:
  static constexpr size_t kMaxMeshes = 32;
  struct MeshEntry {
    Joint joint;
    PrimitiveMesh mesh;
    Mat4 model;  // the mesh on its joint: TRS(at, identity, size)
  };
  std::array<Vec3, kJointCount> offset_;
  std::vector<MeshEntry> meshes_;
  struct LocalCache {
    bool valid = false;
    Vec3 euler;
    float hipsY = 0;
    Mat4 local;
  };
  mutable std::array<LocalCache, kJointCount> locals_;
  // Every mesh matrix finite with the bottom row (0, 0, 0, 1), and at most kMaxMeshes of them.
  bool modelsAffine_ = true;
};

}  // namespace sg::figure
