/*
 * Scales a sprite from startSize to endSize, fading it if asked, and destroys its object at
 * LifeTime.
 */
#include "party/minigames/tanks/tank_burst.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void TankBurst::Update() {
  age_ += Time::deltaTime();
  // Clamped so the last frame neither overshoots endSize nor gives a negative alpha.
  const float t = Clamp01(age_ / LifeTime);
  if (flame) {
    const float size = Lerp(startSize, endSize, t);
    flame->transform().SetLocalScale({size, size, 1});
    if (fade) {
      Color c = flame->color;
      c.a = 1 - t;
      flame->color = c;
    }
  }
  if (age_ >= LifeTime)
    Destroy(&gameObject());
}

}  // namespace sg
