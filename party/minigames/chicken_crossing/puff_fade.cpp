/*
 * Start stores the sprite's own alpha and schedules the removal; Update then derives size and
 * alpha from the age.
 */
#include "party/minigames/chicken_crossing/puff_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void PuffFade::Start() {
  if (sprite)
    alpha_ = sprite->color.a;
  Destroy(&gameObject(), LifeTime);
}

void PuffFade::Update() {
  age_ += Time::deltaTime();
  if (!sprite)
    return;
  // Halfway through, the default size is 0.65 and the alpha is half its starting value.
  const float t = std::clamp(age_ / LifeTime, 0.0f, 1.0f);
  const float size = startSize + (endSize - startSize) * t;
  sprite->transform().SetLocalScale({size, size, 1});
  sprite->color.a = alpha_ * (1 - t);
}

}  // namespace sg
