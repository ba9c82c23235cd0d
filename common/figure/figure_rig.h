#pragma once

#include <array>
#include <vector>

#include "common/figure/proportions.h"
#include "platform/math/mat4.h"
#include "platform/math/vec.h"
#include "platform/render/primitive_mesh.h"

namespace sg::figure {

// The figure's joints. Clips turn the joints; the meshes hang below them.
enum Joint : uint8_t {
  kHips,
  kTorso,
  kHead,
  kArmL,
  kForearmL,
  kArmR,
  kForearmR,
  kLegL,
  kShinL,
  kLegR,
  kShinR,
  kJointCount
};

// The joint's object path below the figure's root (the object with the Animator).
const char* JointPath(Joint joint);
Joint ParentOf(Joint joint);  // kHips is its own root
inline constexpr const char* kSmilePath = "Hips/Torso/Head/Smile";
inline constexpr const char* kFrownPath = "Hips/Torso/Head/Frown";

enum class Part : uint8_t { kBody, kClothing, kHair, kSkin };

// One rounded mesh of the figure, on a joint, in the joint's frame.
struct RigMesh {
  Joint joint;
  const char* name;
  PrimitiveMesh mesh;
  Vec3 at;
  Vec3 size;  // the mesh object's local scale
  Part part;
};

// Where each joint and mesh sits, in the figure's own units (before FigureLook::height). The
// builder makes the objects from it and the clips keep their poses above the ground with it.
struct Rig {
  explicit Rig(const Proportions& p);
  std::array<Vec3, kJointCount> offset;  // local position on the parent joint in the rest pose
  std::vector<RigMesh> meshes;
};

// The lowest world y of a primitive mesh drawn with `model` (sampled on its surface).
float LowestPoint(PrimitiveMesh mesh, const Mat4& model);
// The same for a model whose bottom row is (0, 0, 0, 1), from its height row alone (m[0..3][1]).
float LowestPointOfRow(PrimitiveMesh mesh, const float heightRow[4]);
// The smaller of `below` and LowestPointOfRow(mesh, heightRow), the same bits, looking only at
// the rings of sample points that could come out lower than `below`.
float LowestPointOfRowBelow(PrimitiveMesh mesh, const float heightRow[4], float below);

}  // namespace sg::figure
