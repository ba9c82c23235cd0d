/*
 * Animates a short-lived sprite effect. Start stores the sprite's alpha and schedules the removal,
 * then Update scales and fades from that stored value; halfway through, 75% of the alpha is left.
 */
#include "party/minigames/bomber/blast_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void BlastFade::Start() {
  if (sprite)
    alpha_ = sprite->color.a;
  Destroy(&gameObject(), LifeTime);
}

void BlastFade::Update() {
  age_ += Time::deltaTime();
  const float t = std::clamp(age_ / std::max(LifeTime, 0.01f), 0.0f, 1.0f);
  const float size = startSize + (endSize - startSize) * t;
  if (sprite) {
    sprite->gameObject().transform().SetLocalScale({size, size, 1});
    sprite->color.a = alpha_ * (1 - t * t);
  }
}

}  // namespace sg
