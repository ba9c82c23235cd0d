/*
 * Brings a freshly placed enemy from a chosen starting point to the spot where it was spawned, and
 * leaves the player's figure alone. Start picks the entrance and Slide runs it frame by frame.
 */
#include "games/stairs_shooter/characters_spawn_effect.h"

#include "games/stairs_shooter/character.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg::stairs {

void CharactersSpawnEffect::Start() {
  if (!currentChar)
    currentChar = gameObject().GetComponent<Character>();
  if (currentChar && currentChar->isPlayer)
    return;
  const Vec3 target = transform().position();
  // A target at x = -2 is entered from x = -5, one at x = 0 or more from x = 5.
  const float side = target.x < 0 ? -5.0f : 5.0f;
  Vec3 start{side, target.y, target.z};
  float duration = 0.35f;
  // 1 doubles the slide to 0.7 s, 2 drops from one unit above, and 0 keeps the quick slide.
  switch (Random::Range(0, 3)) {
    case 1:
      duration = 0.7f;
      break;
    case 2:
      start = target + Vec3{0, 1, 0};
      break;
    default:
      break;
  }
  StartCoroutine(Slide(start, target, duration));
}

Routine CharactersSpawnEffect::Slide(Vec3 start, Vec3 target, float duration) {
  sliding_ = true;
  float factor = 0;
  while (factor <= 1) {
    factor += Time::deltaTime() / duration;
    // The last factor can pass 1; the clamp still ends exactly on the target.
    transform().SetPosition(Vec3::Lerp(start, target, Clamp01(factor)));
    co_await NextFrame();
  }
  sliding_ = false;
}

}  // namespace sg::stairs
