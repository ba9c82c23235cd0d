/*
 * Turns a collider description and a world scale into a Bullet shape, and answers where that shape
 * stands and whether a point is inside it. BuildShape picks a builder by kind; each bakes the
 * scale into the shape, so the pose from ShapePose carries only position and rotation. Boxes,
 * spheres and capsules take absolute scales and a minimum size, while meshes keep the sign.
 * ShapeContains works in the shape's own frame, so a world point must first go through the inverse
 * of that pose.
 */
#include "platform/physics3d/detail/shapes.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/mesh_collider.h"

namespace sg::physics3d {

namespace {

// Bullet keeps a collision margin around convex shapes; a box's margin must fit inside it.
constexpr float kMinExtent = 0.001f;

BuiltShape BuildBox(const ColliderShape& desc, Vec3 scale) {
  const Vec3 s = Abs(Vec3::Scale(desc.size, scale));
  // A flat or zero-sized axis still gets a half extent of 0.001, so neither the margin nor the
  // volume can become zero.
  const btVector3 half(std::max(s.x * 0.5f, kMinExtent), std::max(s.y * 0.5f, kMinExtent),
                       std::max(s.z * 0.5f, kMinExtent));
  // Bullet takes half extents with the margin included, so changing the margin leaves the outer
  // size alone. Half extents of 0.5, 0.5 and 0.01 give a margin of 0.005.
  auto box = std::make_unique<btBoxShape>(half);
  // The default margin of 0.04 would round thin boxes' edges; keep it below the smallest extent.
  box->setMargin(std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.5f));
  BuiltShape out;
  out.volume = 8 * half.x() * half.y() * half.z();
  out.shape = std::move(box);
  return out;
}

BuiltShape BuildSphere(const ColliderShape& desc, Vec3 scale) {
  const Vec3 s = Abs(scale);
  // A sphere cannot become an ellipsoid, so the largest axis scale wins: radius 0.5 under scale
  // (1, 2, 3) gives 1.5.
  const float r = std::max(std::fabs(desc.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
  BuiltShape out;
  out.volume = 4.0f / 3.0f * kPi * r * r * r;
  out.shape = std::make_unique<btSphereShape>(r);
  return out;
}

BuiltShape BuildCapsule(const ColliderShape& desc, Vec3 scale) {
  const Vec3 s = Abs(scale);
  const float axisScale = desc.direction == 0 ? s.x : (desc.direction == 2 ? s.z : s.y);
  // The cross-section stays round, so the larger of the two scales across the axis sets the
  // radius.
  const float sideScale = desc.direction == 0   ? std::max(s.y, s.z)
                          : desc.direction == 2 ? std::max(s.x, s.y)
                                                : std::max(s.x, s.z);
  const float r = std::max(std::fabs(desc.radius) * sideScale, kMinExtent);
  // The height covers both caps, but Bullet wants only the length between the cap centres. Radius
  // 0.5 and height 2 leave a cylinder of 1; height 0.6 is raised to 1, which leaves 0 and so a
  // ball.
  const float h = std::max(std::fabs(desc.height) * axisScale, 2 * r);
  const float cylinder = h - 2 * r;
  BuiltShape out;
  out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
  if (desc.direction == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (desc.direction == 2)
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  else
    out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  return out;
}

BuiltShape BuildMesh(const ColliderShape& desc, Vec3 scale) {
  BuiltShape out;
  const CollisionMesh* mesh = desc.mesh;
  // The result then has a null shape, which callers must check for.
  if (mesh == nullptr || mesh->indices.size() < 3)
    return out;
  auto triangles = std::make_unique<btTriangleMesh>(true, false);
  // Drops an incomplete last triangle: 8 indices are read as 6.
  const size_t count = mesh->indices.size() / 3 * 3;
  for (size_t i = 0; i < count; i += 3) {
    const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    // An index past the vertices costs only its own triangle, not the whole mesh.
    if (a >= mesh->vertices.size() || b >= mesh->vertices.size() || c >= mesh->vertices.size())
      continue;
    triangles->addTriangle(ToBt(mesh->vertices[a]), ToBt(mesh->vertices[b]),
                           ToBt(mesh->vertices[c]));
  }
  if (triangles->getNumTriangles() == 0)
    return out;
  // Bullet keeps plain pointers here: the scaled shape to the tree, the tree to the triangles. All
  // three are handed out together and must live as long as the shape is used. The volume stays 0.
  auto bvh = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(scale));
  out.inner = std::move(bvh);
  out.meshData = std::move(triangles);
  return out;
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& desc, Vec3 scale) {
  switch (desc.kind) {
    case ColliderShape::Kind::kBox:
      return BuildBox(desc, scale);
    case ColliderShape::Kind::kSphere:
      return BuildSphere(desc, scale);
    case ColliderShape::Kind::kCapsule:
      return BuildCapsule(desc, scale);
    case ColliderShape::Kind::kMesh:
      return BuildMesh(desc, scale);
  }
  return {};
}

btTransform ShapePose(const Collider& collider) {
  const Transform& t = collider.transform();
  return ToBt(t.TransformPoint(collider.center()), t.rotation());
}

bool ShapeContains(const btCollisionShape& shape, const btVector3& p) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // The extents without margin would leave out the outer layer of the box.
      const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::fabs(p.x()) <= h.x() && std::fabs(p.y()) <= h.y() && std::fabs(p.z()) <= h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape&>(shape).getRadius();
      return p.length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      // Capsules along x and z share this type and class; the up axis tells them apart.
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int axis = capsule.getUpAxis();
      const float half = capsule.getHalfHeight();
      btVector3 q(0, 0, 0);
      // The nearest point on the segment between the cap centres. With half 0.5, a point 1.2 along
      // the axis is measured from 0.5, so it is 0.7 away and outside a radius of 0.5.
      q[axis] = std::clamp(float(p[axis]), -half, half);
      const float r = capsule.getRadius();
      return (p - q).length2() <= r * r;
    }
    default:
      return false;
  }
}

}  // namespace sg::physics3d
