/*
 * Turns each entry into the finish trigger into a lap count, a ranking entry and a call to the
 * race manager, in that order.
 */
#include "games/human_race/place_tracker.h"

#include "games/human_race/character_movement.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/place_manager.h"
#include "games/human_race/update_ranking.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"

namespace sg {

void PlaceTracker::Awake() {
  myCharacter = gameObject().GetComponent<CharacterMovement>();
}

void PlaceTracker::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(human_race_tags::kFinish))
    return;
  ++lapLife;
  // The name goes in before Last runs, because Last may close the lap and append the knocked-out
  // runners behind the crossers.
  if (UpdateRanking::instance)
    UpdateRanking::instance->PlayersNameList.push_back(gameObject().name());
  if (PlaceManager::instance)
    PlaceManager::instance->Last(lapLife);
}

}  // namespace sg
