#include "common/figure/rig_ground.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sg::figure {

namespace {

using Row = std::array<float, 4>;

// The height row (y) of a matrix, by column.
Row HeightRow(const Mat4& m) {
  return {m.m[0][1], m.m[1][1], m.m[2][1], m.m[3][1]};
}

// The height row of `parent * local`: each element sums its four products in k order from 0, as
// Mat4::operator* does.
Row Times(const Row& parent, const Mat4& local) {
  Row r;
  for (int c = 0; c < 4; ++c) {
    float sum = 0;
    for (int k = 0; k < 4; ++k)
      sum += parent[size_t(k)] * local.m[c][k];
    r[size_t(c)] = sum;
  }
  return r;
}

Mat4 JointLocal(const std::array<Vec3, kJointCount>& offset, float hipsY, Joint j, Vec3 euler) {
  return Mat4::TRS(j == kHips ? Vec3{0, hipsY, 0} : offset[j], Quat::Euler(euler), Vec3::One());
}

bool SameBits(Vec3 a, Vec3 b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The lowest a mesh's sample points can reach below its centre, for a height row (a, b, c):
// round meshes by their sphere (radius 0.5, the capsule's two half-spheres 0.5 above and below),
// the rest by their box.
float SpreadOf(PrimitiveMesh mesh, float a, float b, float c) {
  switch (mesh) {
    case PrimitiveMesh::kSphere:
      return 0.5f * std::sqrt(a * a + b * b + c * c);
    case PrimitiveMesh::kCapsule:
      return 0.5f * std::fabs(b) + 0.5f * std::sqrt(a * a + b * b + c * c);
    case PrimitiveMesh::kCylinder:
      return 0.5f * std::sqrt(a * a + c * c) + std::fabs(b);
    default:
      return 0.5f * (std::fabs(a) + std::fabs(b) + std::fabs(c));
  }
}

}  // namespace

RigGround::RigGround(const Rig& rig) : offset_(rig.offset) {
  modelsAffine_ = !rig.meshes.empty() && rig.meshes.size() <= kMaxMeshes;
  for (const RigMesh& m : rig.meshes) {
    const Mat4 model = Mat4::TRS(m.at, {}, m.size);
    for (const auto& column : model.m) {
      for (float v : column)
        modelsAffine_ = modelsAffine_ && std::isfinite(v);
    }
    modelsAffine_ = modelsAffine_ && model.m[0][3] == 0 && model.m[1][3] == 0 &&
                    model.m[2][3] == 0 && model.m[3][3] == 1;
    meshes_.push_back({m.joint, m.mesh, model});
  }
}

float RigGround::LowestByMatrices(float hipsY, const std::array<Vec3, kJointCount>& euler) const {
  std::array<Mat4, kJointCount> world;
  for (int j = 0; j < kJointCount; ++j) {
    const Mat4 local = JointLocal(offset_, hipsY, Joint(j), euler[size_t(j)]);
    world[size_t(j)] = j == kHips ? local : world[ParentOf(Joint(j))] * local;
  }
  float lowest = 1e9f;
  for (const MeshEntry& m : meshes_)
    lowest = std::min(lowest, LowestPoint(m.mesh, world[m.joint] * m.model));
  return lowest;
}

float RigGround::Lowest(float hipsY, const std::array<Vec3, kJointCount>& euler) const {
  // An empty or very large mesh list, or a mesh matrix that is not a number, is not what the
  // shortcut is for.
  if (!modelsAffine_)
    return LowestByMatrices(hipsY, euler);
  // Parents come before their children in the joint order.
  std::array<Row, kJointCount> joint;
  for (int j = 0; j < kJointCount; ++j) {
    // Most joints keep their angles from one sample of a clip to the next.
    LocalCache& cached = locals_[size_t(j)];
    const Vec3 key = euler[size_t(j)];
    const float y = j == kHips ? hipsY : 0.0f;
    if (!cached.valid || !SameBits(cached.euler, key) ||
        std::memcmp(&cached.hipsY, &y, sizeof y) != 0) {
      cached = {true, key, y, JointLocal(offset_, hipsY, Joint(j), euler[size_t(j)])};
    }
    joint[size_t(j)] =
        j == kHips ? HeightRow(cached.local) : Times(joint[ParentOf(Joint(j))], cached.local);
  }

  // Each mesh's height row, and the lowest its shape could reach: a bound below every sample
  // point's height, with room for the rounding of the sums that work those heights out.
  //
  // While every joint matrix is finite, every matrix here keeps the bottom row (0, 0, 0, 1) that
  // TRS gives (each of its elements sums products with 0 and one with 1), so a point's height is
  // its height row alone. A matrix element that is not finite makes every element of the height
  // rows below it not finite (a product with infinity or NaN is never finite, not even with 0),
  // and so the bound of every mesh on that joint: those poses take the full computation.
  struct Candidate {
    float bound;
    Row row;
  };
  std::array<Candidate, kMaxMeshes> candidates;
  size_t first = 0;
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const MeshEntry& m = meshes_[i];
    const Row r = Times(joint[m.joint], m.model);
    const float spread = SpreadOf(m.mesh, r[0], r[1], r[2]);
    const float slack = (spread + std::fabs(r[3])) * 1e-4f + 1e-6f;
    const float bound = r[3] - spread - slack;
    if (!std::isfinite(bound))
      return LowestByMatrices(hipsY, euler);
    candidates[i] = {bound, r};
    if (bound < candidates[first].bound)
      first = i;
  }
  // The mesh that may reach lowest first, then only those that could still come out lower.
  float lowest = LowestPointOfRowBelow(meshes_[first].mesh, candidates[first].row.data(), 1e9f);
  for (size_t i = 0; i < meshes_.size(); ++i) {
    if (i != first && candidates[i].bound <= lowest)
      lowest = LowestPointOfRowBelow(meshes_[i].mesh, candidates[i].row.data(), lowest);
  }
  return lowest;
}

}  // namespace sg::figure
