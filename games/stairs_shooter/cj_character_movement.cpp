/*
 * Moves a figure up one flight as a coroutine. ClimbStairs decides whether a climb may start,
 * Climb goes through the steps of flight currentStair, and Hop carries the figure through each
 * half of a jump, first to an apex and then down to the landing. The player's climb is reported to
 * GameEngine at its start and end, which drives the next round; an enemy's climb is not. Death is
 * checked after each hop and cuts the climb short.
 */
#include "games/stairs_shooter/cj_character_movement.h"

#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_manager.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg::stairs {

CJCharacterMovement::CJCharacterMovement() {
  Expose("ClimbStairs", [this] { ClimbStairs(); });
}

void CJCharacterMovement::Awake() {
  if (!currentChar)
    currentChar = gameObject().GetComponent<Character>();
}

bool CJCharacterMovement::dead() const {
  return currentChar && currentChar->isDead();
}

void CJCharacterMovement::ClimbStairs() {
  if (isClimbing)
    return;
  const bool isPlayer = currentChar && currentChar->isPlayer;
  if (isPlayer && PlayerStatusHandler::Current() != Status::standing)
    return;
  StartCoroutine(Climb());
}

void CJCharacterMovement::FlipCharacter() {
  if (currentChar)
    currentChar->FlipCharacter();
}

Routine CJCharacterMovement::Hop(Vec3 from, Vec3 to) {
  float factor = 0;
  // The factor grows before the position is set, so the last pass goes beyond 1 and the clamp ends
  // exactly on `to`. A death stops the figure where it is.
  while (factor <= 1 && !dead()) {
    factor += Time::deltaTime() / jumpTime;
    transform().SetPosition(Vec3::Lerp(from, to, Clamp01(factor)));
    co_await NextFrame();
  }
}

Routine CJCharacterMovement::Climb() {
  isClimbing = true;
  if (dead()) {
    co_await NextFrame();
    co_return;
  }
  const bool isPlayer = currentChar && currentChar->isPlayer;
  if (isPlayer && GameEngine::instance)
    GameEngine::instance->OnPlayerClimbing();
  if (currentChar)
    currentChar->PlayClip("Run");

  StairsManager* manager = StairsManager::instance;
  Stairs* stair = manager ? manager->StairAt(currentStair) : nullptr;
  // The climb spans many frames, so the loop tests this Ref after its waits and stops if the
  // flight has gone.
  const Ref<Stairs> held = stair;
  const size_t count = stair ? stair->steps.size() : 0;
  for (size_t i = 0; i < count && !dead() && held; ++i) {
    const bool last = i + 1 == count;
    const Vec3 current = transform().position();
    const Vec3 step = held->StepPosition(i);
    Vec3 apex = step + Vec3{0, jumpHeight, 0};
    // On the first step the apex keeps the figure's own x and y, so the first half is a short wait
    // and the second half moves it onto the step.
    if (i == 0) {
      apex.x = current.x;
      apex.y = current.y;
    }
    // An enemy finishes on the flight's top position rather than on the last step, so its last
    // apex is moved over that point.
    if (!isPlayer && last)
      apex.x = held->topPosition().x;
    co_await Hop(current, apex);
    if (dead() || !held)
      break;
    // Turned at the apex of the last hop, so the figure lands already facing the next flight.
    if (last)
      FlipCharacter();
    const Vec3 landing = (!isPlayer && last) ? held->topPosition() : step;
    co_await Hop(apex, landing);
    if (dead())
      break;
    if (CharacterManager::instance && CharacterManager::instance->walkparticleTemplate) {
      GameObject* puff =
          CharacterManager::instance->walkparticleTemplate.Instantiate(landing, Quat::Identity());
      Destroy(puff, 3);
    }
  }
  if (currentChar && !dead())
    currentChar->PlayClip(isPlayer ? "Idle" : "Aim");
  // Advanced before the report below, because GameEngine and EnemySpawner use the player's
  // currentStair to find the next flight.
  ++currentStair;
  if (isPlayer && GameEngine::instance)
    GameEngine::instance->OnPlayerFinishedClimbing();
  isClimbing = false;
}

}  // namespace sg::stairs
