/*
 * Start records the sprite's alpha and schedules the removal; Update then works out size and alpha
 * afresh from the age.
 */
#include "party/minigames/common/swell_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void SwellFade::Start() {
  if (sprite)
    alpha_ = sprite->color.a;
  Destroy(&gameObject(), LifeTime);
}

void SwellFade::Update() {
  age_ += Time::deltaTime();
  if (!sprite)
    return;
  // The floor of 0.01 s keeps a zero `LifeTime` from dividing by zero.
  const float t = std::clamp(age_ / std::max(LifeTime, 0.01f), 0.0f, 1.0f);
  const float size = startSize + (endSize - startSize) * t;
  sprite->transform().SetLocalScale({size, size, 1});
  switch (fade) {
    case Fade::kNone:
      break;
    case Fade::kLinear:
      sprite->color.a = alpha_ * (1 - t);
      break;
    case Fade::kEaseIn:
      // Halfway through, 75 % of the starting alpha is left, against 50 % with kLinear.
      sprite->color.a = alpha_ * (1 - t * t);
      break;
  }
}

}  // namespace sg
