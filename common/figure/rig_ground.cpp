#include "common/figure/rig_ground.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sg::figure {

namespace {

// The height row (y) and the bottom row (w) of a matrix, by column.
struct Rows {
  std::array<float, 4> y, w;
};

Rows RowsOf(const Mat4& m) {
  return {{m.m[0][1], m.m[1][1], m.m[2][1], m.m[3][1]},
          {m.m[0][3], m.m[1][3], m.m[2][3], m.m[3][3]}};
}

// The rows of `parent * local`: each element sums its four products in k order from 0, as
// Mat4::operator* does.
Rows Times(const Rows& parent, const Mat4& local) {
  Rows r;
  for (int c = 0; c < 4; ++c) {
    float y = 0, w = 0;
    for (int k = 0; k < 4; ++k) {
      const float f = local.m[c][k];
      y += parent.y[size_t(k)] * f;
      w += parent.w[size_t(k)] * f;
    }
    r.y[size_t(c)] = y;
    r.w[size_t(c)] = w;
  }
  return r;
}

bool Affine(const Rows& r) {
  return r.w[0] == 0 && r.w[1] == 0 && r.w[2] == 0 && r.w[3] == 1;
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
    modelsAffine_ = modelsAffine_ && Affine(RowsOf(model));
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
  // Parents come before their children in the joint order.
  std::array<Rows, kJointCount> joint;
  bool affine = modelsAffine_;
  for (int j = 0; j < kJointCount; ++j) {
    // Most joints keep their angles from one sample of a clip to the next.
    LocalCache& cached = locals_[size_t(j)];
    const Vec3 key = euler[size_t(j)];
    const float y = j == kHips ? hipsY : 0.0f;
    if (!cached.valid || !SameBits(cached.euler, key) ||
        std::memcmp(&cached.hipsY, &y, sizeof y) != 0) {
      cached = {true, key, y, JointLocal(offset_, hipsY, Joint(j), euler[size_t(j)])};
    }
    const Mat4& local = cached.local;
    joint[size_t(j)] = j == kHips ? RowsOf(local) : Times(joint[ParentOf(Joint(j))], local);
    affine = affine && Affine(joint[size_t(j)]);
  }
  // A matrix with another bottom row (only from values that are not numbers) divides by w, and
  // an empty or very large mesh list is not what the shortcut is for: leave those to the full
  // computation.
  if (!affine)
    return LowestByMatrices(hipsY, euler);

  // Each mesh's height row, and the lowest its shape could reach: a bound below every sample
  // point's height, with room for the rounding of the sums that work those heights out. (A mesh
  // matrix on a joint matrix with the bottom row (0, 0, 0, 1) keeps that row.)
  struct Candidate {
    float bound;
    std::array<float, 4> row;
  };
  std::array<Candidate, kMaxMeshes> candidates;
  size_t first = 0;
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const MeshEntry& m = meshes_[i];
    const std::array<float, 4>& parent = joint[m.joint].y;
    std::array<float, 4> r;
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += parent[size_t(k)] * m.model.m[c][k];
      r[size_t(c)] = sum;
    }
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
  float lowest = LowestPointOfRow(meshes_[first].mesh, candidates[first].row.data());
  for (size_t i = 0; i < meshes_.size(); ++i) {
    if (i != first && candidates[i].bound <= lowest)
      lowest = std::min(lowest, LowestPointOfRow(meshes_[i].mesh, candidates[i].row.data()));
  }
  return lowest;
}

}  // namespace sg::figure
