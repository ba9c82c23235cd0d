/*
 * Ties the player's leader object to group 0 and switches its movement on and off. SetUp has to
 * run before startPlayer, which binds the group's marker through data, and OnTriggerEnter ignores
 * touches until then. Movement is switched off in OnEnable and waits for startPlayer.
 */
#include "games/crowd/player_controller.h"

#include "common/animation_controller.h"
#include "games/crowd/crowd_contacts.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/indicator.h"
#include "games/crowd/player_mover.h"
#include "games/crowd/skinned_meshes.h"
#include "platform/core/game_object.h"

namespace sg {

std::string PlayerController::killedBy;

void PlayerController::OnEnable() {
  if (movementScript)
    movementScript->SetEnabled(false);
}

void PlayerController::SetUp() {
  CrowdManager* manager = CrowdManager::instance.get();
  if (manager == nullptr || manager->groups.empty() || !manager->groups[0])
    return;
  data = manager->groups[0];
  // The marker and joining followers copy their target from this field, so it must be set before
  // they do.
  data->groupLeader = &gameObject();
  SkinnedMeshes::Wear(gameObject(), data->leaderMaterial);
}

void PlayerController::startPlayer() {
  if (data && data->indicatorInstance)
    data->indicatorInstance->setUpIndicator(data);
  if (movementScript)
    movementScript->SetEnabled(true);
  if (thisAnim)
    thisAnim->currentAnimState = AnimationController::kRun;
}

void PlayerController::stopPlayer() {
  if (movementScript)
    movementScript->SetEnabled(false);
  if (thisAnim)
    thisAnim->currentAnimState = AnimationController::kIdle;
}

void PlayerController::OnTriggerEnter(Collider& other) {
  if (CrowdManager::matchEnded || !data)
    return;
  Follower* touched = crowd_contacts::TouchedFollower(other);
  if (touched == nullptr)
    return;
  // The player has no warm-up: ready is true from the first touch.
  crowd_contacts::Touch(crowd_rules::Toucher::kPlayerLeader, true, data, *touched);
}

}  // namespace sg
