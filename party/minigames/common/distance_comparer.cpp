/*
 * Orders colliders from nearest to farthest from CompareTransform, for use as a sorting predicate.
 * Squared distances give the same order without a root, and z is ignored.
 */
#include "party/minigames/common/distance_comparer.h"

#include "platform/physics2d/collider2d.h"

namespace sg {

namespace {
float SqrDistance(const Collider2D* collider, Vec3 from) {
  const Vec3 at = collider->transform().position();
  const Vec2 d{at.x - from.x, at.y - from.y};
  return d.x * d.x + d.y * d.y;
}
}  // namespace

bool DistanceComparer::operator()(const Collider2D* a, const Collider2D* b) const {
  const Transform* reference = CompareTransform;
  // Without a reference no collider comes before another.
  if (reference == nullptr || a == nullptr || b == nullptr)
    return false;
  const Vec3 from = reference->position();
  return SqrDistance(a, from) < SqrDistance(b, from);
}

}  // namespace sg
