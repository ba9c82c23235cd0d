/*
 * Turns colliders into the world-space triangles that a mesh build takes in. GatherSceneGeometry
 * picks the colliders and hands each one, with its pose and area, to AppendColliderShape, which
 * branches on the shape kind. The box, rounded and mesh helpers all end in
 * NavGeometry::AddTriangle, which keeps vertices, indices, areas and bounds in step. Hash reads
 * those arrays afterwards, so it depends on the order of the triangles as well as on their values.
 */
#include "platform/nav/nav_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {
namespace {

constexpr int kRingSegments = 12;  // around a sphere or capsule
constexpr int kRingCount = 6;      // from pole to pole of a sphere

// Scales first, then rotates, then moves. Callers add the shape's centre to `local`, so the centre
// offset is scaled and turned with the object too.
Vec3 Place(const ShapePose& pose, Vec3 local) {
  return pose.position + pose.rotation * Vec3::Scale(local, pose.scale);
}

void AppendBox(NavGeometry& g, const ColliderShape& shape, const ShapePose& pose, NavArea area) {
  const Vec3 h = shape.size * 0.5f;
  Vec3 corner[8];
  // The bits of i pick the signs of x, y and z: corner 5 (binary 101) is (+x, -y, +z). The face
  // table below depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    const Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    corner[i] = Place(pose, shape.center + local);
  }
  // Faces wound so that their normals point outwards (Recast's slope test reads the normal).
  static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  // Each face is cut along the diagonal from its first to its third corner; both halves keep the
  // table's winding.
  for (const auto& f : kFaces) {
    g.AddTriangle(corner[f[0]], corner[f[1]], corner[f[2]], area);
    g.AddTriangle(corner[f[0]], corner[f[2]], corner[f[3]], area);
  }
}

// A capsule of `halfCylinder` (0 for a sphere) along `axis`, in world space.
void AppendRounded(NavGeometry& g, Vec3 center, Quat axisRotation, float radius, float halfCylinder,
                   NavArea area) {
  // Rings from the bottom pole to the top pole; the cylinder splits the equator ring in two.
  std::vector<std::vector<Vec3>> rings;
  // phi runs from -90 to +90 degrees in steps of 30, which gives 7 rings for a sphere. With a
  // cylinder part, ring 3 (phi 0) is made twice, so a capsule has 8, and the gap between the two
  // copies becomes its side wall.
  for (int r = 0; r <= kRingCount; ++r) {
    const float phi = kPi * float(r) / float(kRingCount) - kPi * 0.5f;
    const float y = std::sin(phi) * radius;
    const float ringRadius = std::cos(phi) * radius;
    const int copies = (r == kRingCount / 2 && halfCylinder > 0) ? 2 : 1;
    for (int c = 0; c < copies; ++c) {
      // The lower half and the first equator copy shift down by halfCylinder, the upper half and
      // the second copy shift up.
      const float offset = (halfCylinder > 0)
                               ? (phi < 0 || (copies == 2 && c == 0) ? -halfCylinder : halfCylinder)
                               : 0.0f;
      std::vector<Vec3> ring;
      for (int s = 0; s < kRingSegments; ++s) {
        const float theta = 2 * kPi * float(s) / float(kRingSegments);
        const Vec3 local{std::cos(theta) * ringRadius, y + offset, std::sin(theta) * ringRadius};
        ring.push_back(center + axisRotation * local);
      }
      rings.push_back(std::move(ring));
    }
  }
  // Joins neighbouring rings with two triangles per segment, wound so that the normals point
  // outwards. At the poles the ring radius is about zero, so one triangle of each pair collapses
  // to almost no area.
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < kRingSegments; ++s) {
      // The last segment wraps round to the first: 11 joins 0.
      const int n = (s + 1) % kRingSegments;
      g.AddTriangle(rings[r][size_t(s)], rings[r + 1][size_t(s)], rings[r + 1][size_t(n)], area);
      g.AddTriangle(rings[r][size_t(s)], rings[r + 1][size_t(n)], rings[r][size_t(n)], area);
    }
  }
}

void AppendMesh(NavGeometry& g, const ColliderShape& shape, const ShapePose& pose, NavArea area) {
  const CollisionMesh* mesh = shape.mesh;
  if (mesh == nullptr)
    return;
  // Drops an incomplete triangle at the end: 8 indices give 6, so i + 2 stays in range.
  const size_t count = mesh->indices.size() / 3 * 3;
  for (size_t i = 0; i < count; i += 3) {
    const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    // A triangle with an index past the vertex list is skipped alone; the rest of the mesh still
    // goes in.
    if (a >= mesh->vertices.size() || b >= mesh->vertices.size() || c >= mesh->vertices.size())
      continue;
    g.AddTriangle(Place(pose, shape.center + mesh->vertices[a]),
                  Place(pose, shape.center + mesh->vertices[b]),
                  Place(pose, shape.center + mesh->vertices[c]), area);
  }
}

// The modifier that decides for a collider: the nearest one on its object or above it.
const NavMeshModifier* ModifierFor(const GameObject& go) {
  // A disabled modifier does not end the search, so an enabled one further up can still decide.
  for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
    if (const auto* modifier = t->gameObject().GetComponent<NavMeshModifier>();
        modifier != nullptr && modifier->enabled())
      return modifier;
  }
  return nullptr;
}

// Walkers are never level geometry: an agent's own collider, or a character controller, would
// otherwise carve a hole in the floor where the walker stood when the scene loaded.
bool IsWalker(const Collider& collider) {
  if (dynamic_cast<const CharacterController*>(&collider) != nullptr)
    return true;
  return collider.gameObject().GetComponentInParent<NavMeshAgent>() != nullptr;
}

}  // namespace

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area) {
  // Vertices are not shared between triangles: the first uses 0 to 2, the second 3 to 5. The
  // division turns the float count into a vertex number.
  const int base = int(vertices.size() / 3);
  for (const Vec3& v : {a, b, c}) {
    // True just for the first vertex added. Seeding both bounds from it keeps their default origin
    // out: vertices from x = 5 to x = 8 give a minimum of 5, not 0.
    if (areas.empty() && vertices.empty()) {
      boundsMin = boundsMax = v;
    }
    boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y),
                 std::min(boundsMin.z, v.z)};
    boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y),
                 std::max(boundsMax.z, v.z)};
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
  }
  indices.insert(indices.end(), {base, base + 1, base + 2});
  areas.push_back(area);
}

uint64_t NavGeometry::Hash() const {
  // FNV-1a over the raw bytes: positions are copied from transforms, so equal scenes give equal
  // bits.
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h ^= bytes[i];
      h *= 1099511628211ull;
    }
  };
  // The bounds are left out because the vertices already determine them.
  mix(vertices.data(), vertices.size() * sizeof(float));
  mix(indices.data(), indices.size() * sizeof(int));
  mix(areas.data(), areas.size() * sizeof(NavArea));
  return h;
}

void AppendColliderShape(NavGeometry& geometry, const ColliderShape& shape, const ShapePose& pose,
                         NavArea area) {
  const Vec3 s = Abs(pose.scale);
  switch (shape.kind) {
    case ColliderShape::Kind::kBox:
      AppendBox(geometry, shape, pose, area);
      return;
    case ColliderShape::Kind::kSphere: {
      // The largest axis scale sizes the sphere, so it stays round: radius 0.5 under scale (1, 2,
      // 3) becomes 1.5.
      const float r = std::fabs(shape.radius) * std::max({s.x, s.y, s.z});
      AppendRounded(geometry, Place(pose, shape.center), pose.rotation, r, 0, area);
      return;
    }
    case ColliderShape::Kind::kCapsule: {
      // The scale along the capsule's own axis stretches its height; the larger of the other two
      // sizes its radius.
      const float axisScale = shape.direction == 0 ? s.x : (shape.direction == 2 ? s.z : s.y);
      const float sideScale = shape.direction == 0   ? std::max(s.y, s.z)
                              : shape.direction == 2 ? std::max(s.x, s.y)
                                                     : std::max(s.x, s.z);
      const float r = std::fabs(shape.radius) * sideScale;
      // The height includes both caps, so the radius comes off each half: height 2 and radius 0.5
      // leave 0.5. A capsule shorter than its caps, say height 1 and radius 0.75, is clamped to 0
      // and becomes a sphere.
      const float half = std::max(0.0f, std::fabs(shape.height) * axisScale * 0.5f - r);
      // The rounded shape is built along y; turn it onto the capsule's axis.
      const Quat toAxis = shape.direction == 0   ? Quat::Euler(0, 0, 90)
                          : shape.direction == 2 ? Quat::Euler(90, 0, 0)
                                                 : Quat::Identity();
      AppendRounded(geometry, Place(pose, shape.center), pose.rotation * toAxis, r, half, area);
      return;
    }
    case ColliderShape::Kind::kMesh:
      AppendMesh(geometry, shape, pose, area);
      return;
  }
}

NavGeometry GatherSceneGeometry(uint32_t layerMask) {
  NavGeometry geometry;
  for (Collider* collider : GameObject::FindObjectsOfType<Collider>()) {
    if (!collider->enabled() || IsWalker(*collider))
      continue;
    const GameObject& go = collider->gameObject();
    // The range test must come first, since shifting a 32-bit value by a negative amount or by 32
    // and more is undefined.
    if (go.layer() < 0 || go.layer() > 31 || (layerMask & (1u << go.layer())) == 0)
      continue;
    const NavMeshModifier* modifier = ModifierFor(go);
    if (modifier != nullptr && modifier->ignoreFromBuild)
      continue;
    // Moving bodies and trigger volumes are not ground, unless a modifier marks them walkable.
    const bool marked = modifier != nullptr && modifier->area == NavArea::kWalkable;
    const Rigidbody* body = collider->attachedRigidbody();
    if (!marked && (collider->isTrigger() || body != nullptr))
      continue;
    // A walkable mark lets in triggers and kinematic bodies, but a non-kinematic body stays out
    // even when marked, as it would move away from the ground built from it.
    if (body != nullptr && !body->isKinematic())
      continue;
    const Transform& t = go.transform();
    const ShapePose pose{t.position(), t.rotation(), t.lossyScale()};
    AppendColliderShape(geometry, collider->shape(), pose,
                        modifier != nullptr ? modifier->area : NavArea::kWalkable);
  }
  return geometry;
}

}  // namespace sg
