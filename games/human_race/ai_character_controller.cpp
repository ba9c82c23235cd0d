/*
 * Makes a runner jump by chance when it enters a jump zone, acting through the CharacterMovement
 * on the same object.
 */
#include "games/human_race/ai_character_controller.h"

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/jump_trigger.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"
#include "platform/random/random.h"

namespace sg {

void AICharacterController::Awake() {
  characterMovement = gameObject().GetComponent<CharacterMovement>();
  // A scene speed of 5 ends up between 4.8 and 5, which spreads the bots out.
  if (characterMovement && slowDown)
    characterMovement->moveSpeed -= Random::Range(0.0f, kMaxSlowDown);
}

bool AICharacterController::Roll(int probability) {
  myProbability = Random::Range(0, 100);
  // The highest roll is 99, so a probability of 100 always jumps.
  return probability >= myProbability;
}

void AICharacterController::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(human_race_tags::kJump))
    return;
  const auto* zone = other.gameObject().GetComponent<JumpTrigger>();
  if (zone == nullptr || !characterMovement)
    return;
  if (Roll(zone->probability)) {
    characterMovement->Jump();
    // Jump only records the request, and it needs a jump left to do so. Movement spends one later,
    // so this refill to 2 leaves 1 for the next zone.
    characterMovement->UpdateJumpCount();
  }
}

}  // namespace sg
