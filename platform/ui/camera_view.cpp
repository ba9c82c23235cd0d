/*
 * Copies the screen rectangle of its object to the camera's viewport, once at Start and again in
 * each LateUpdate.
 */
#include "platform/ui/camera_view.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "platform/ui/rect_transform.h"

namespace sg {

// On a screen 1080 wide, x from 270 to 810 becomes 0.25 to 0.75. A screen without size yields the
// full viewport, avoiding a division by zero.
CameraView::Viewport CameraView::ViewportFor(const ScreenRect& rect) {
  const float w = float(Screen::width()), h = float(Screen::height());
  if (w <= 0 || h <= 0)
    return {};
  // A rectangle flipped by a negative scale is the same rectangle.
  return {{std::min(rect.min.x, rect.max.x) / w, std::min(rect.min.y, rect.max.y) / h},
          {std::max(rect.min.x, rect.max.x) / w, std::max(rect.min.y, rect.max.y) / h}};
}

void CameraView::Start() {
  Follow();
}

void CameraView::LateUpdate() {
  Follow();
}

void CameraView::Follow() {
  if (!camera)
    return;
  camera->drawsInUi = true;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr)
    return;
  const Viewport v = ViewportFor(rect->screenRect());
  camera->viewportMin = v.min;
  camera->viewportMax = v.max;
}

}  // namespace sg
