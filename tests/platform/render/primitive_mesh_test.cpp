/*
 * Builds the primitive shapes at their levels of detail and checks them as geometry: valid
 * indices, winding that agrees with the normals, closed surfaces, volume, size and triangle count.
 * The first two tests walk a shared table of shapes, and those marked as closed also go through
 * the hole and volume checks. The exact vertex layout is not tested, so a shape may be tessellated
 * differently as long as these properties hold.
 */
#include "platform/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace sg {
namespace {

struct MeshCase {
  const char* name;
  PrimitiveMesh mesh;
  // Open shapes have border edges and no inside, so the hole and volume test passes over them.
  bool closed;
  float volume;  // of the closed shapes, in cubic units
};

constexpr float kRadius = 0.5f;
// The volumes are those of the ideal shapes. The capsule is a cylinder of height 1 plus a full
// sphere, about 0.785 + 0.524 = 1.309; the cylinder has height 2, about 1.571.
const MeshCase kCases[] = {
    {"box", PrimitiveMesh::kBox, true, 1.0f},
    {"sphere", PrimitiveMesh::kSphere, true, 4.0f / 3 * kPi* kRadius* kRadius* kRadius},
    {"capsule", PrimitiveMesh::kCapsule, true,
     kPi* kRadius* kRadius * 1.0f + 4.0f / 3 * kPi* kRadius* kRadius* kRadius},
    {"cylinder", PrimitiveMesh::kCylinder, true, kPi* kRadius* kRadius * 2.0f},
    {"plane", PrimitiveMesh::kPlane, false, 0},
    {"quad", PrimitiveMesh::kQuad, false, 0},
};

Vec3 Corner(const MeshData& m, size_t triangle, int k) {
  return m.vertices[m.indices[triangle * 3 + k]].position;
}

TEST(PrimitiveMesh, TrianglesAreValidAndWoundWithTheirNormals) {
  for (const MeshCase& c : kCases) {
    for (int lod = 0; lod < kMeshLodCount; ++lod) {
      SCOPED_TRACE(std::string(c.name) + " lod " + std::to_string(lod));
      const MeshData m = BuildPrimitiveMesh(c.mesh, lod);
      ASSERT_FALSE(m.vertices.empty());
      ASSERT_EQ(m.indices.size() % 3, 0u);
      // Stops the test at the first index out of range, before Corner uses the indices to read
      // vertices.
      for (uint32_t i : m.indices)
        ASSERT_LT(i, m.vertices.size());
      for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-4f);
      }
      for (size_t t = 0; t < m.indices.size() / 3; ++t) {
        const Vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c3 = Corner(m, t, 2);
        // The direction follows the winding and the length is twice the area, so a length near
        // zero means that corners coincide or lie on one line.
        const Vec3 face = Vec3::Cross(b - a, c3 - a);
        ASSERT_GT(face.Length(), 1e-7f) << "degenerate triangle " << t;
        const Vec3 normals = m.vertices[m.indices[t * 3]].normal +
                             m.vertices[m.indices[t * 3 + 1]].normal +
                             m.vertices[m.indices[t * 3 + 2]].normal;
        // Smooth normals lean away from the flat facet, so they need not match it exactly; 0.5
        // allows up to 60 degrees, while reversed winding gives a negative value.
        EXPECT_GT(Vec3::Dot(face.Normalized(), normals.Normalized()), 0.5f) << "triangle " << t;
      }
    }
  }
}

// Every edge of a closed surface is shared by exactly two triangles that run along it in
// opposite directions. Vertices are welded by position first, since hard edges and seams
// duplicate them.
TEST(PrimitiveMesh, ClosedMeshesHaveNoHolesAndEnclosePositiveVolume) {
  for (const MeshCase& c : kCases) {
    if (!c.closed)
      continue;
    for (int lod = 0; lod < kMeshLodCount; ++lod) {
      SCOPED_TRACE(std::string(c.name) + " lod " + std::to_string(lod));
      const MeshData m = BuildPrimitiveMesh(c.mesh, lod);
      std::map<std::tuple<long, long, long>, int> weld;
      std::vector<int> id(m.vertices.size());
      for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3 p = m.vertices[i].position;
        const auto key =
            std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        // A position seen before keeps its first number, since emplace does not overwrite; a new
        // one gets the current size of the map, so the numbers run 0, 1, 2 and so on. Rounding to
        // 1/10000 of a unit hides tiny float differences.
        id[i] = weld.emplace(key, static_cast<int>(weld.size())).first->second;
      }
      std::map<std::pair<int, int>, int> edges;
      for (size_t t = 0; t < m.indices.size() / 3; ++t) {
        for (int k = 0; k < 3; ++k) {
          // Counts edges with their direction; the remainder closes the triangle, giving 0-1, 1-2
          // and 2-0.
          ++edges[{id[m.indices[t * 3 + k]], id[m.indices[t * 3 + (k + 1) % 3]]}];
        }
      }
      for (const auto& [edge, count] : edges) {
        // A count of 2 would mean overlapping triangles or a neighbour wound the wrong way; a
        // missing reverse edge would mean a hole.
        ASSERT_EQ(count, 1) << "edge used twice in one direction";
        ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
      }
      // Divergence theorem: positive only when every triangle faces outwards.
      double volume = 0;
      for (size_t t = 0; t < m.indices.size() / 3; ++t) {
        // Adds the signed volume of the tetrahedron between the origin and the triangle; parts
        // outside the shape cancel out over a closed surface.
        volume += Vec3::Dot(Corner(m, t, 0), Vec3::Cross(Corner(m, t, 1), Corner(m, t, 2))) / 6.0;
      }
      // Facets cut inside the curved surface, more so at coarse levels.
      const double tolerance[kMeshLodCount] = {0.02, 0.06, 0.15};
      // Only rounding may push the volume above the ideal one, as corners lie on the curved
      // surface and facets inside it. The lower limit loosens from 2% at the finest level to 15%
      // at the coarsest.
      EXPECT_LE(volume / c.volume, 1.0 + 1e-4);
      EXPECT_GE(volume / c.volume, 1.0 - tolerance[lod]);
    }
  }
}

TEST(PrimitiveMesh, SizesMatchTheAuthoringConventions) {
  for (int lod = 0; lod < kMeshLodCount; ++lod) {
    for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveMesh::kSphere, lod).vertices) {
      // Each vertex lies on the sphere itself at every level, so coarser meshes lose volume
      // between vertices but not radius.
      EXPECT_NEAR(v.position.Length(), 0.5f, 1e-5f);
      EXPECT_NEAR(Vec3::Dot(v.normal, v.position.Normalized()), 1.0f, 1e-4f);
    }
  }
  // Expected extents at the default level of detail. Capsule and cylinder are 2 units high and the
  // plane is 10 units wide, so a scale of 1 does not mean a unit cube for them.
  struct Bounds {
    PrimitiveMesh mesh;
    Vec3 min, max;
  } cases[] = {
      {PrimitiveMesh::kBox, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveMesh::kCapsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveMesh::kCylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveMesh::kPlane, {-5, 0, -5}, {5, 0, 5}},
      {PrimitiveMesh::kQuad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
  };
  for (const Bounds& b : cases) {
    // Starts inside out, so the first vertex sets both ends of each axis.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : BuildPrimitiveMesh(b.mesh).vertices) {
      lo = {std::fmin(lo.x, v.position.x), std::fmin(lo.y, v.position.y),
            std::fmin(lo.z, v.position.z)};
      hi = {std::fmax(hi.x, v.position.x), std::fmax(hi.y, v.position.y),
            std::fmax(hi.z, v.position.z)};
    }
    // Names the shape by its enum value in failure messages, as this table has no names.
    const int m = static_cast<int>(b.mesh);
    EXPECT_NEAR(lo.x, b.min.x, 1e-5f) << m;
    EXPECT_NEAR(lo.y, b.min.y, 1e-5f) << m;
    EXPECT_NEAR(lo.z, b.min.z, 1e-5f) << m;
    EXPECT_NEAR(hi.x, b.max.x, 1e-5f) << m;
    EXPECT_NEAR(hi.y, b.max.y, 1e-5f) << m;
    EXPECT_NEAR(hi.z, b.max.z, 1e-5f) << m;
  }
  for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveMesh::kPlane).vertices) {
    // Compared exactly, without tolerance: flat shapes must carry the axis itself as their normal.
    EXPECT_EQ(v.normal, (Vec3{0, 1, 0}));
  }
  for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveMesh::kQuad).vertices) {
    EXPECT_EQ(v.normal, (Vec3{0, 0, -1})) << "the quad faces a camera looking along +z";
  }
}

TEST(PrimitiveMesh, CoarserLevelsHaveFewerTriangles) {
  // Only the shapes with curved surfaces are held to this rule.
  for (PrimitiveMesh mesh :
       {PrimitiveMesh::kSphere, PrimitiveMesh::kCapsule, PrimitiveMesh::kCylinder}) {
    // The largest possible value lets the first level pass; from then on each level must have
    // strictly fewer triangles than the one before.
    size_t previous = SIZE_MAX;
    for (int lod = 0; lod < kMeshLodCount; ++lod) {
      const size_t triangles = BuildPrimitiveMesh(mesh, lod).indices.size() / 3;
      EXPECT_LT(triangles, previous) << static_cast<int>(mesh) << " lod " << lod;
      previous = triangles;
    }
  }
}

}  // namespace
}  // namespace sg
