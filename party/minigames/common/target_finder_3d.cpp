/*
 * Does its own sphere query and sort, since FindNearestFirst works on 2D colliders, and leaves the
 * result in fields like those of TargetFinder.
 */
#include "party/minigames/common/target_finder_3d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"

namespace sg {

void TargetFinder3D::Update() {
  const Vec3 at = transform().position();
  std::vector<Collider*> found = Physics::OverlapSphere(at, checkRadius, CheckLayers, triggers);
  // Squared lengths give the same order as lengths and save the square roots.
  std::stable_sort(found.begin(), found.end(), [at](const Collider* a, const Collider* b) {
    return (a->transform().position() - at).SqrLength() <
           (b->transform().position() - at).SqrLength();
  });
  Colliders.assign(found.begin(), found.end());
  if (!Colliders.empty())
    Puck = &Colliders.front()->gameObject();
}

}  // namespace sg
