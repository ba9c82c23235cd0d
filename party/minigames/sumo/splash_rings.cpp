/*
 * Both rings grow and fade linearly with age, and the object is destroyed at LifeTime: at 0.45 s
 * of the default 0.9, outer has scale 1.4, inner 0.8, both half opaque.
 */
#include "party/minigames/sumo/splash_rings.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void SplashRings::Start() {
  Destroy(&gameObject(), LifeTime);
}

void SplashRings::Update() {
  age_ += Time::deltaTime();
  const float t = Clamp01(age_ / LifeTime);
  if (outer) {
    const float s = LerpUnclamped(0.6f, 2.2f, t);
    outer->transform().SetLocalScale({s, s, 1});
    outer->color.a = 1 - t;
  }
  if (inner) {
    const float s = LerpUnclamped(0.3f, 1.3f, t);
    inner->transform().SetLocalScale({s, s, 1});
    inner->color.a = 1 - t;
  }
}

}  // namespace sg
