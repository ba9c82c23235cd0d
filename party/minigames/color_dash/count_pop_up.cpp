/*
 * Ages a HUD label and re-anchors it each frame at its world point's viewport position, so the
 * upward offset starts from that point even when the camera moves.
 */
#include "party/minigames/color_dash/count_pop_up.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

void CountPopUp::Start() {
  Destroy(&gameObject(), LifeTime);
  // Places the label at once, before its first regular `LateUpdate`.
  LateUpdate();
}

void CountPopUp::LateUpdate() {
  age_ += Time::deltaTime();
  const float t = std::clamp(age_ / LifeTime, 0.0f, 1.0f);
  auto* rect = gameObject().GetComponent<RectTransform>();
  const Camera* view = Camera::main();
  if (rect != nullptr && view != nullptr) {
    const Vec3 at = view->WorldToViewportPoint(worldPoint);
    rect->anchorMin = rect->anchorMax = {at.x, at.y};
    rect->anchoredPosition = {0, 40 + rise * t};
  }
  if (Text* text = label.get()) {
    // Fully visible for the first half, then fading out.
    text->color.a = t < 0.5f ? 1 : 1 - (t - 0.5f) * 2;
    text->outlineColor.a = text->color.a;
  }
}

}  // namespace sg
