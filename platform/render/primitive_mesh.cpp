/*
 * Builds the vertices and indices of the built-in shapes. BuildPrimitiveMesh picks a tessellation
 * for the level of detail and calls the builder of the shape. Round shapes describe a profile that
 * AddRevolution sweeps around y, and flat parts come from AddFace, AddDisc or a grid. Triangles go
 * through AddTriangle, which settles their winding, so the builders need not care about corner
 * order. Vertices must be added before the triangles that use them.
 */
#include "platform/render/primitive_mesh.h"

#include <cmath>

namespace sg {

namespace {

uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
  mesh.vertices.push_back({position, normal});
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Adds triangle a, b, c, swapping b and c if needed so that the winding agrees with `outward`.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
             pc = mesh.vertices[c].position;
  // With a = (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1) the cross product is (0, -1, 0). For an
  // upward normal the dot product is -1, so b and c trade places.
  if (Vec3::Dot(Vec3::Cross(pb - pa, pc - pa), outward) < 0)
    std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat rectangle centred at `center` spanning +-u and +-v, facing `normal`.
void AddFace(MeshData& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
  // The corners go round the rectangle, so i0 to i2 is a diagonal that both triangles share. Each
  // face has its own four vertices, which keeps its normal flat and its edges sharp.
  const uint32_t i0 = AddVertex(mesh, center - u - v, normal);
  const uint32_t i1 = AddVertex(mesh, center + u - v, normal);
  const uint32_t i2 = AddVertex(mesh, center + u + v, normal);
  const uint32_t i3 = AddVertex(mesh, center - u + v, normal);
  AddTriangle(mesh, i0, i1, i2, normal);
  AddTriangle(mesh, i0, i2, i3, normal);
}

// Rings of a surface of revolution around y. Each profile point gives a radius, a height and the
// profile normal (nr outward, ny up); rings are joined into quads with a seam of duplicated
// vertices. A ring of radius 0 is a pole: its quads collapse to one triangle each.
struct ProfilePoint {
  // The normal needs only the right direction, as AddRevolution normalizes it.
  float radius, y, normalRadial, normalY;
};

// Lists the profile from one end to the other and may append to a mesh that already has vertices.
// segments must be at least 1, since it is a divisor.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  // One column more than there are quads: the last repeats the first as the seam, so 32 segments
  // give 33 vertices a ring.
  const int columns = segments + 1;
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s <= segments; ++s) {
      // The modulo sends the last column back to angle 0 exactly. The sine of a rounded 2 * kPi
      // would not be quite 0 and could leave a crack at the seam.
      const float angle = 2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
      const float cx = std::cos(angle), cz = std::sin(angle);
      AddVertex(mesh, {p.radius * cx, p.y, p.radius * cz},
                Vec3{p.normalRadial * cx, p.normalY, p.normalRadial * cz}.Normalized());
    }
  }
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      // a and b are neighbours on ring r, c and d those on the next ring, and a to d is the
      // diagonal.
      const uint32_t a = base + static_cast<uint32_t>(r * columns + s);
      const uint32_t b = a + 1;
      const uint32_t c = a + static_cast<uint32_t>(columns);
      const uint32_t d = c + 1;
      // Adding the normals at both ends of the diagonal gives a direction that suits the whole
      // quad, even beside a pole.
      const Vec3 outward = mesh.vertices[a].normal + mesh.vertices[d].normal;
      // This triangle has its edge a-b on ring r and the other has d-c on ring r + 1. On a ring of
      // radius 0 that edge has no length, so the triangle is left out.
      if (profile[r].radius > 1e-6f)
        AddTriangle(mesh, a, b, d, outward);
      if (profile[r + 1].radius > 1e-6f)
        AddTriangle(mesh, a, d, c, outward);
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& mesh, float radius, float y, float facing, int segments) {
  // The disc has vertices of its own, so its flat normal does not blend with a wall that meets it
  // at the rim.
  const Vec3 normal{0, facing, 0};
  const uint32_t center = AddVertex(mesh, {0, y, 0}, normal);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (int s = 0; s < segments; ++s) {
    const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(mesh, {radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t a = first + static_cast<uint32_t>(s);
    // The modulo closes the fan on its first rim vertex. No seam is needed because the normal is
    // the same all round.
    const uint32_t b = first + static_cast<uint32_t>((s + 1) % segments);
    AddTriangle(mesh, center, a, b, normal);
  }
}

}  // namespace

MeshData BuildBoxMesh() {
  MeshData mesh;
  const float h = 0.5f;
  // The six faces give 24 vertices and 36 indices.
  AddFace(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
  AddFace(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0}, {-1, 0, 0});
  AddFace(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
  AddFace(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, h}, {0, -1, 0});
  AddFace(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0}, {0, 0, 1});
  AddFace(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
  return mesh;
}

// Makes rings + 1 profile points from the top pole to the bottom one; rings must be at least 1.
MeshData BuildSphereMesh(int segments, int rings) {
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
    const float ny = std::cos(phi), nr = std::sin(phi);
    // The pole radii are set to 0 outright because the sine of a rounded kPi is not exactly 0. On
    // a sphere the normal is the direction from the centre, so nr and ny serve both purposes.
    profile.push_back({r == 0 || r == rings ? 0 : 0.5f * nr, 0.5f * ny, nr, ny});
  }
  MeshData mesh;
  AddRevolution(mesh, profile, segments);
  return mesh;
}

MeshData BuildCapsuleMesh(int segments, int ringsPerCap) {
  // Two hemispheres of radius 0.5 whose centres sit 0.5 above and below the middle.
  const float radius = 0.5f, half = 0.5f;
  std::vector<ProfilePoint> profile;
  // The upper cap runs from the pole at y = 1 down to the equator at y = 0.5.
  for (int r = 0; r <= ringsPerCap; ++r) {
    const float phi = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(ringsPerCap);
    const float ny = std::cos(phi), nr = std::sin(phi);
    profile.push_back({r == 0 ? 0 : radius * nr, half + radius * ny, nr, ny});
  }
  // Starts with an equator again, now at y = -0.5. The quads between the two equators form the
  // straight wall, so it needs no code of its own.
  for (int r = 0; r <= ringsPerCap; ++r) {
    const float phi = 0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / ringsPerCap;
    const float ny = std::cos(phi), nr = std::sin(phi);
    profile.push_back({r == ringsPerCap ? 0 : radius * nr, -half + radius * ny, nr, ny});
  }
  MeshData mesh;
  AddRevolution(mesh, profile, segments);
  return mesh;
}

MeshData BuildCylinderMesh(int segments) {
  MeshData mesh;
  // Both normals point straight out, which shades the wall as round while the discs keep the rims
  // sharp.
  AddRevolution(mesh, {{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}}, segments);
  AddDisc(mesh, 0.5f, 1, 1, segments);
  AddDisc(mesh, 0.5f, -1, -1, segments);
  return mesh;
}

// cellsPerSide must be at least 1, since it is a divisor. One cell gives four corners at -5 and 5.
MeshData BuildPlaneMesh(int cellsPerSide) {
  MeshData mesh;
  const Vec3 up{0, 1, 0};
  const int n = cellsPerSide;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      AddVertex(mesh, {-5 + 10.0f * x / n, 0, -5 + 10.0f * z / n}, up);
    }
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // A row holds n + 1 vertices, so c and d lie one row further along z than a and b.
      const auto a = static_cast<uint32_t>(z * (n + 1) + x);
      const uint32_t b = a + 1, c = a + static_cast<uint32_t>(n + 1), d = c + 1;
      AddTriangle(mesh, a, b, d, up);
      AddTriangle(mesh, a, d, c, up);
    }
  }
  return mesh;
}

MeshData BuildQuadMesh() {
  MeshData mesh;
  AddFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
  return mesh;
}

// Levels outside the range are clamped: a negative one gives the finest mesh, one too large the
// coarsest. Box, plane and quad ignore the level.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh, int lod) {
  constexpr int kSegments[kMeshLodCount] = {32, 16, 10};
  const int l = lod < 0 ? 0 : (lod >= kMeshLodCount ? kMeshLodCount - 1 : lod);
  const int segments = kSegments[l];
  switch (mesh) {
    case PrimitiveMesh::kBox:
      return BuildBoxMesh();
    case PrimitiveMesh::kSphere:
      // Integer division turns 32, 16 and 10 segments into 20, 10 and 6 rings.
      return BuildSphereMesh(segments, segments * 5 / 8);
    case PrimitiveMesh::kCapsule:
      // The same segment counts give 10, 5 and 3 rings for each cap.
      return BuildCapsuleMesh(segments, segments * 5 / 16);
    case PrimitiveMesh::kCylinder:
      return BuildCylinderMesh(segments);
    case PrimitiveMesh::kPlane:
      return BuildPlaneMesh(1);
    case PrimitiveMesh::kQuad:
      return BuildQuadMesh();
  }
  // Reached by a value outside the enumeration, which yields an empty mesh.
  return {};
}

}  // namespace sg
