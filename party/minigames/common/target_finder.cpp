/*
 * Refills the list of colliders in range through FindNearestFirst on every update, then takes the
 * target object from its front.
 */
#include "party/minigames/common/target_finder.h"

#include "party/minigames/common/proximity_search.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

void TargetFinder::Update() {
  Colliders.clear();
  for (Collider2D* collider : FindNearestFirst(transform(), checkRadius, CheckLayers))
    Colliders.emplace_back(collider);
  if (!Colliders.empty())
    Puck = &Colliders.front()->gameObject();
}

}  // namespace sg
