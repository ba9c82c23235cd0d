#include "games/rugby/win_camera.h"

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"

namespace sg {

void WinCamera::ShowTry(GameObject& scorer) {
  const Vec3 at = scorer.transform().position();
  transform().SetPosition(at + winoffset);
  transform().LookAt(at);
  if (auto* camera = gameObject().GetComponent<Camera>()) {
    camera->depth = kShownDepth;
    camera->SetEnabled(true);
  }
}

void WinCamera::Hide() {
  if (auto* camera = gameObject().GetComponent<Camera>()) {
    camera->depth = kHiddenDepth;
    // Hidden behind the main camera it would only cost a second drawing of the field.
    camera->SetEnabled(false);
  }
}

bool WinCamera::shown() const {
  const auto* camera = gameObject().GetComponent<Camera>();
  return camera != nullptr && camera->enabled() && camera->depth > 0;
}

}  // namespace sg
