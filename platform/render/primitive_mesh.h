#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// The built-in meshes, in the sizes scenes are authored against:
//   kBox      1 x 1 x 1, centred
//   kSphere   diameter 1, centred
//   kCapsule  diameter 1, height 2 along y, centred
//   kCylinder diameter 1, height 2 along y, centred
//   kPlane    10 x 10 in the xz plane, facing +y
//   kQuad     1 x 1 in the xy plane, facing -z (towards a camera that looks along +z)
enum class PrimitiveMesh : uint8_t { kBox, kSphere, kCapsule, kCylinder, kPlane, kQuad };
inline constexpr int kPrimitiveMeshCount = 6;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

// Indexed triangles. Seen from the side the normals point to, every triangle's corners a, b, c
// satisfy Cross(b - a, c - a) along the normal (outward on closed meshes).
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// Round meshes come in levels of detail, 0 the finest; small or far objects use coarser ones
// because vertex work is what software rasterizers spend most on. Flat meshes have one level.
inline constexpr int kMeshLodCount = 3;

MeshData BuildPrimitiveMesh(PrimitiveMesh mesh, int lod = 0);

MeshData BuildBoxMesh();
MeshData BuildSphereMesh(int segments, int rings);
MeshData BuildCapsuleMesh(int segments, int ringsPerCap);
MeshData BuildCylinderMesh(int segments);
MeshData BuildPlaneMesh(int cellsPerSide);
MeshData BuildQuadMesh();

}  // namespace sg
