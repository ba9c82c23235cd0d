#include "party/minigames/common/sense.h"

#include "party/minigames/common/proximity_search.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

void Sense::Update() {
  const std::vector<Collider2D*> found = FindNearestFirst(transform(), checkRadius, CheckLayers);
  if (found.empty())
    return;
  Collider2D& nearest = *found.front();
  // The body of the collider's own object; a collider on a child of a body gives that body.
  Rigidbody2D* body = nearest.gameObject().GetComponent<Rigidbody2D>();
  Puck = body != nullptr ? body : nearest.attachedRigidbody();
}

}  // namespace sg
