/*
 * Runs one bomb marker from pop-in to explosion. Nothing moves until StartHazard resets the age
 * and draws the fuse's end; Update then animates the marker and calls Explode once that age is
 * reached.
 */
#include "party/minigames/bomber/hazard_animation_script.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

void HazardAnimationScript::StartHazard() {
  started_ = true;
  age_ = 0;
  Anim = kIntroClip;
  // The random extra staggers the markers of a group, which share one LifeTime.
  fuseEnd_ = LifeTime + Random::Range(0.0f, kLateness);
}

void HazardAnimationScript::Update() {
  if (!started_ || exploded_)
    return;
  age_ += Time::deltaTime();
  if (age_ >= kIntro)
    Anim = kLoopClip;
  if (sprite) {
    // Pops in over the intro, then blinks; the blink quickens as the fuse runs out.
    const float grow = std::clamp(age_ / kIntro, 0.2f, 1.0f);
    gameObject().transform().SetLocalScale({grow * size, grow * size, 1});
    const float left = std::max(remaining(), 0.05f);
    // With 3 s left the rate is 5, with 0.5 s left it is 15; the floor of 0.05 on the time caps it
    // at 123.
    const float rate = 3.0f + 6.0f / left;
    sprite->color.a = Anim == kLoopClip ? 0.55f + 0.45f * std::cos(age_ * rate) : 1.0f;
  }
  if (age_ >= fuseEnd_)
    Explode();
}

void HazardAnimationScript::Explode() {
  exploded_ = true;
  const Vec3 at = gameObject().transform().position();
  explosion.Instantiate(at, Quat::Identity());
  Destroy(&gameObject());
}

}  // namespace sg
