#include "common/off_screen_marker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect_transform.h"

namespace sg {

MarkerPlacement PlaceOffScreenMarker(Vec3 viewport, Vec2 margin) {
  MarkerPlacement p;
  const bool behind = viewport.z < 0;
  // Behind the camera the projection mirrors through the centre: undo it to get the way to go.
  Vec2 v = behind ? Vec2{1 - viewport.x, 1 - viewport.y} : Vec2{viewport.x, viewport.y};
  const float lowX = margin.x, highX = 1 - margin.x, lowY = margin.y, highY = 1 - margin.y;
  if (!behind && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
    p.onScreen = true;
    p.position = {std::clamp(v.x, lowX, highX), std::clamp(v.y, lowY, highY)};
    return p;
  }
  Vec2 d{v.x - 0.5f, v.y - 0.5f};
  if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f)
    d = {0, -1};  // right behind: point down, towards the one who turned away
  // Scale the direction until it meets the border inset by the margin.
  const float halfX = 0.5f - margin.x, halfY = 0.5f - margin.y;
  const float tx = std::fabs(d.x) > 1e-6f ? halfX / std::fabs(d.x) : 1e9f;
  const float ty = std::fabs(d.y) > 1e-6f ? halfY / std::fabs(d.y) : 1e9f;
  const float t = std::min(tx, ty);
  p.position = {0.5f + d.x * t, 0.5f + d.y * t};
  p.angle = std::atan2(d.y, d.x) * kRad2Deg;
  return p;
}

void OffScreenMarker::LateUpdate() {
  const GameObject* followed = target.get();
  const Camera* view = camera ? camera.get() : Camera::main();
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (followed == nullptr || view == nullptr || rect == nullptr)
    return;
  placement_ = PlaceOffScreenMarker(
      view->WorldToViewportPoint(followed->transform().position() + worldOffset), margin);
  rect->anchorMin = rect->anchorMax = placement_.position;
  rect->anchoredPosition = {};
  if (RectTransform* pointer = arrow.get()) {
    pointer->gameObject().SetActive(!placement_.onScreen);
    pointer->transform().SetLocalEulerAngles({0, 0, placement_.angle});
  }
  if (onScreenDecor)
    onScreenDecor->SetActive(placement_.onScreen);
}

}  // namespace sg
