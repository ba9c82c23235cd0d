/*
 * Applies the consequences of one touch between a group member and a follower. The verdict comes
 * from crowd_rules; Touch then updates counts, markers and membership, or carries out an
 * elimination, and returns the verdict to its caller.
 */
#include "games/crowd/crowd_contacts.h"

#include "games/crowd/crowd_keys.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/indicator.h"
#include "games/crowd/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics3d/collider.h"

namespace sg::crowd_contacts {

using crowd_rules::ContactOutcome;

Follower* TouchedFollower(Collider& other) {
  GameObject& object = other.gameObject();
  if (!crowd_keys::IsFollowerTag(object.tag()))
    return nullptr;
  return object.GetComponent<Follower>();
}

ContactOutcome Touch(crowd_rules::Toucher who, bool ready, const GroupRef& mine,
                     Follower& touched) {
  // Once the match has ended no contact moves a count.
  if (!mine || CrowdManager::matchEnded)
    return ContactOutcome::kNothing;
  // Held by value, so it still names the old group whatever Join does to the follower's data.
  const GroupRef theirs = touched.data;
  const ContactOutcome outcome = crowd_rules::Decide(who, ready, *mine, theirs.get());
  switch (outcome) {
    case ContactOutcome::kNothing:
      break;
    case ContactOutcome::kSteal:
      if (who == crowd_rules::Toucher::kFollower && !theirs->indicatorInstance)
        Log::Info("follwInstnace " + touched.gameObject().name());
      [[fallthrough]];
    case ContactOutcome::kRecruit:
      // Counts move before the markers' UpdateText calls, so those run with the new numbers.
      crowd_rules::MoveCounts(outcome, *mine, theirs.get());
      if (theirs && theirs->indicatorInstance)
        theirs->indicatorInstance->UpdateText();
      if (mine->indicatorInstance)
        mine->indicatorInstance->UpdateText();
      touched.Join(mine);
      break;
    case ContactOutcome::kLeaderEliminated:
      mine->isDead = true;
      if (mine->indicatorInstance)
        mine->indicatorInstance->OnDeath();
      if (mine->groupLeader)
        mine->groupLeader->SetActive(false);
      // Not null here: Decide answers kRecruit for a free follower before it considers any
      // elimination.
      ++theirs->KillCount;
      break;
    case ContactOutcome::kPlayerEliminated:
      mine->isDead = true;
      // Set before the match is stopped, because StopGameByPlayerDead calls the UI's KilledBy
      // within the same call.
      PlayerController::killedBy = theirs->LeaderName;
      if (CrowdManager::instance)
        CrowdManager::instance->StopGameByPlayerDead();
      break;
  }
  return outcome;
}

}  // namespace sg::crowd_contacts
