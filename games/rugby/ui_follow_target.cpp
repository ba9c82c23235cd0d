/*
 * Each LateUpdate decides whether the ball's marker is needed: it settles on a ball and a camera,
 * gives the ball to the marker's OffScreenMarker, and shows the marker just when InView fails.
 */
#include "games/rugby/ui_follow_target.h"

#include "common/off_screen_marker.h"
#include "games/rugby/ball_holding.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"

namespace sg {

bool UIFollowTarget::InView(const Camera& camera, const GameObject& target) {
  const Vec3 p = camera.WorldToViewportPoint(target.transform().position());
  return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > camera.nearClipPlane &&
         p.z < camera.farClipPlane;
}

void UIFollowTarget::LateUpdate() {
  if (!targetImg)
    return;
  ball_holding::FindBall(currentTarget);
  const Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
  // InView takes references, so a missing ball or camera has to be dealt with here; the marker is
  // then hidden.
  if (!currentTarget || camera == nullptr) {
    targetImg->SetActive(false);
    return;
  }
  if (auto* marker = targetImg->GetComponent<OffScreenMarker>())
    marker->target = currentTarget;
  targetImg->SetActive(!InView(*camera, *currentTarget));
}

}  // namespace sg
