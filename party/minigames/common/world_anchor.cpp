/*
 * Moves a HUD element's anchors to the viewport position of a world point.
 */
#include "party/minigames/common/world_anchor.h"

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect_transform.h"

namespace sg {

void WorldAnchor::Place() {
  // The camera found is kept, so the search by name repeats only while `view` is null.
  if (!view) {
    if (GameObject* main = GameObject::Find("Main Camera"))
      view = main->GetComponent<Camera>();
  }
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!view || rect == nullptr)
    return;
  const Vec3 viewport = view->WorldToViewportPoint(point);
  rect->anchorMin = rect->anchorMax = viewport.xy();
}

}  // namespace sg
