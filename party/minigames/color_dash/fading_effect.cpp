/*
 * Drives scale, spin and alpha from one age, applied to all the sprites found under the object at
 * `Start`.
 */
#include "party/minigames/color_dash/fading_effect.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void FadingEffect::Start() {
  // The original colours are kept because each frame's alpha is computed from them; fading the
  // current colour would compound. The pointers are raw, so these sprites must last as long as the
  // effect.
  for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    sprites_.push_back({sprite, sprite->color});
  Destroy(&gameObject(), LifeTime);
  Update();
}

void FadingEffect::Update() {
  age_ += Time::deltaTime();
  const float t = std::clamp(age_ / LifeTime, 0.0f, 1.0f);
  const float scale = startScale + (endScale - startScale) * t;
  transform().SetLocalScale({scale, scale, 1});
  if (spin != 0) {
    const Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + spin * Time::deltaTime()});
  }
  // With a `fadeShare` of 0.4 the fade starts at t = 0.6 and alpha is 0.5 at t = 0.8.
  const float fadeFrom = 1 - std::clamp(fadeShare, 0.0f, 1.0f);
  const float alpha = t <= fadeFrom ? 1 : 1 - (t - fadeFrom) / std::max(1e-4f, 1 - fadeFrom);
  for (const Tinted& s : sprites_)
    s.sprite->color = s.colour.WithAlpha(s.colour.a * alpha);
}

}  // namespace sg
