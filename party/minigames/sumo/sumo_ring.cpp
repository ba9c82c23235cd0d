#include "party/minigames/sumo/sumo_ring.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/time/time.h"

namespace sg {

namespace {
constexpr float kSmallest = 0.02f;  // below this the ring is gone
}

void SumoRing::StartShrinking(float seconds) {
  if (isShrinking() || seconds <= 0)
    return;
  shrinkSeconds_ = seconds;
}

void SumoRing::Update() {
  if (!isShrinking() || size_ <= 0)
    return;
  size_ = std::max(0.0f, size_ - Time::deltaTime() / shrinkSeconds_);
  Apply();
}

void SumoRing::Apply() {
  const float full = areaRadius;
  const Vec2 centre = transform().position().xy();
  if (look) {
    const float s = std::max(size_, kSmallest);
    look->transform().SetLocalScale({s, s, 1});
  }
  if (area) {
    if (size_ <= kSmallest)
      area->SetEnabled(false);  // everyone still standing leaves it
    else
      area->SetRadius(full * size_);
  }
  // The ice that the water's edge has passed melts: it no longer stands on anything.
  std::erase_if(hazards, [&](const Ref<GameObject>& block) {
    if (!block || block->isDestroyPending())
      return true;
    const float reach = lookRadius * size_;
    if ((block->transform().position().xy() - centre).Length() <= reach)
      return false;
    Destroy(block.get());
    return true;
  });
}

}  // namespace sg
