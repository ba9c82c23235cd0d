/*
 * Fits the camera to the screen's shape every LateUpdate, so a resize takes effect without any
 * call from outside.
 */
#include "games/stairs_shooter/camera_manager.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"

namespace sg::stairs {

float CameraManager::OrthographicSize(float horizontalResolution, float width, float height) {
  if (width <= 0 || height <= 0)
    return 0;
  // At 1920 by 1080 this is 1920 / 1.778 / 200 = 5.4 units high, hence 9.6 wide.
  return horizontalResolution / (width / height) / 200.0f;
}

void CameraManager::LateUpdate() {
  Camera* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr)
    return;
  const float size =
      OrthographicSize(horizontalResolution, float(Screen::width()), float(Screen::height()));
  if (size <= 0)
    return;
  // `size` is the visible height in units: width stays horizontalResolution / 200.
  camera->orthographicSize = size / 2;
  if (camera->orthographic)
    return;
  const float halfAngle = camera->fieldOfView * 0.5f * 3.14159265f / 180.0f;
  // Half the height over the tangent of half the view angle: 2.7 / tan 30, about 4.68, for a 60
  // degree field of view.
  const float distance = (size / 2) / std::tan(halfAngle);
  Vec3 p = transform().position();
  p.z = -distance;
  transform().SetPosition(p);
}

}  // namespace sg::stairs
