/*
 * Runs an effect's growth and fade off its own clock, while a separate timer set at start removes
 * the object.
 */
#include "party/minigames/sea_battle/sea_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void SeaFade::Start() {
  Destroy(&gameObject(), lifetime);
}

void SeaFade::Update() {
  age_ += Time::deltaTime();
  const float t = std::min(age_ / lifetime, 1.0f);
  const float scale = 1 + (grow - 1) * t;
  transform().SetLocalScale({scale, scale, 1});
  // Alpha only ever falls: a sprite starting at 0.3 stays there until t passes 0.7.
  for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>())
    sprite->color.a = std::min(sprite->color.a, 1 - t);
}

}  // namespace sg
