/*
 * Swells and fades a sprite by its age, with removal scheduled at the start.
 */
#include "party/minigames/car_race/explosion_burst.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void ExplosionBurst::Start() {
  Destroy(&gameObject(), LifeTime);
}

void ExplosionBurst::Update() {
  age_ += Time::deltaTime();
  const float t = Clamp01(age_ / LifeTime);
  // Halfway, at 0.4 s of 0.8, the size is 1.5 and the alpha 0.5.
  const float size = LerpUnclamped(startSize, endSize, t);
  transform().SetLocalScale({size, size, 1});
  if (flame)
    flame->color.a = 1 - t;
}

}  // namespace sg
