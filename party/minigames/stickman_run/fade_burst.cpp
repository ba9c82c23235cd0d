/*
 * Ages an effect each frame, pushing its child sprites outwards while they shrink and fade, and
 * destroys the whole object when its lifetime is up.
 */
#include "party/minigames/stickman_run/fade_burst.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

void FadeBurst::Update() {
  const float dt = Time::deltaTime();
  age_ += dt;
  if (age_ >= lifetime) {
    Destroy(&gameObject());
    return;
  }
  transform().Translate(Vec3{drift * dt, 0}, Space::kWorld);
  const float left = 1 - age_ / lifetime;
  for (Transform* child : transform().children()) {
    const Vec3 p = child->localPosition();
    const Vec2 out = p.xy().Normalized();
    child->SetLocalPosition(p + Vec3{out * (speed * dt), 0});
    child->SetLocalScale(Vec3{1, 1, 1} * std::max(0.2f, left));
    // Taking the minimum never brightens a sprite: one at alpha 0.15 keeps it until 15% of the
    // lifetime is left.
    if (auto* sprite = child->gameObject().GetComponent<SpriteRenderer>())
      sprite->color.a = std::min(sprite->color.a, left);
  }
}

}  // namespace sg
