#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Camera;

// The ball's marker: hidden while the ball is in the main camera's view, otherwise shown on the
// view's border on the line from its centre towards the ball (the marker's own OffScreenMarker
// places it and turns its arrow).
class UIFollowTarget : public Component {
 public:
  Ref<GameObject> targetImg;
  Ref<Camera> mainCamera;
  Ref<GameObject> currentTarget;

  void LateUpdate() override;
  // In view: strictly inside the viewport and strictly between the near and far planes.
  static bool InView(const Camera& camera, const GameObject& target);
};

}  // namespace sg
