/*
 * Repositions the rows from scratch every frame, so no layout state needs to be kept or
 * invalidated.
 */
#include "common/vertical_stack.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace sg {

void VerticalStack::LateUpdate() {
  float y = 0;
  for (Transform* child : transform().children()) {
    GameObject& row = child->gameObject();
    auto* rect = row.GetComponent<RectTransform>();
    // Skipped children take up no space, so the rows below close the gap.
    if (rect == nullptr || !row.activeSelf())
      continue;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, y};
    // Measured from top to top, whatever the row's height; y points up, so going down subtracts.
    y -= spacing;
  }
}

}  // namespace sg
