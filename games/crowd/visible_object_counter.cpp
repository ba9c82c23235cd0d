#include "games/crowd/visible_object_counter.h"

#include "platform//graphics/animator.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/log/log.h"

namespace sg {

int VisibleObjectCounter::count = 0;
Ref<Camera> VisibleObjectCounter::camera;

namespace {
// A little beyond the screen's edge, so a person half in view counts as seen.
constexpr float kMargin = 0.05f;
// Farther than this a person is a few pixels tall: seen, but its steps would not show.
constexpr float kAnimatedDepth = 40;
}  // namespace

void VisibleObjectCounter::LateUpdate() {
  if (!camera)
    return;
  const Vec3 v = camera->WorldToViewportPoint(transform().position());
  const bool seen =
      v.z > 0 && v.x > -kMargin && v.x < 1 + kMargin && v.y > -kMargin && v.y < 1 + kMargin;
  if (seen != visible_) {
    visible_ = seen;
    count += seen ? 1 : -1;
  }
  const bool animate = seen && v.z < kAnimatedDepth;
  if (animator && animator->enabled() != animate) {
    animator->SetEnabled(animate);
    Log::Info(animate ? "Changed Animator to True" : "Changed Animator to False    ");
  }
}

void VisibleObjectCounter::OnDisable() {
  if (visible_)
    --count;
  visible_ = false;
}

}  // namespace sg
