/*
 * Takes a computer character from walking to its fall. Being lifted sets isjump, and the next
 * touch of the arena switches the agent back on and clears it. A bump into another character can
 * start a lift by this one. When FellNow reports a fall, FallOut settles the score and deactivates
 * the object.
 */
#include "games/arena_brawler/enemy_behaviour.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/podium_records.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/collision.h"
#include "platform/prefs/pref_store.h"

namespace sg {

void EnemyBehaviour::OnLifted() {
  isjump = true;
}

void EnemyBehaviour::Update() {
  if (agent && agent->enabled()) {
    Vec3 v = agent->velocity();
    // Vertical speed is dropped so that only movement across the floor drives the walk animation.
    v.y = 0;
    WalkAnimation(v.Length());
  }
  if (FellNow())
    FallOut();
}

void EnemyBehaviour::FallOut() {
  const int playersAmount = WCameraFollow::instance ? WCameraFollow::instance->PlayersAmount : 0;
  // The place is recorded with the count before this fall, so the first bot out passes 0. The
  // increment has to stay below this call.
  RecordPodiumPlace(*this, playersAmount, Global::KillsNumber);
  ++Global::KillsNumber;
  if (Global::instance)
    Global::instance->CountOut(*this);
  if (WhoShootedMe) {
    if (WCharacter* carrier = WCharacter::Of(*WhoShootedMe)) {
      ++carrier->kills;
      if (!WhoShootedMe->CompareTag(arena_keys::kBotTag))
        PlayerPrefs::SetInt(arena_keys::kOurLevel, PlayerPrefs::GetInt(arena_keys::kOurLevel) + 1);
      // A carrier that is out itself has nothing left to grow.
      if (!carrier->out())
        carrier->Scale();
    }
  }
  // Deactivated and not destroyed, so that Global can still read this character's name and kills
  // for the result.
  gameObject().SetActive(false);
}

void EnemyBehaviour::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject == nullptr)
    return;
  GameObject& other = *collision.gameObject;
  // Without the isjump test, ordinary floor contact while walking would count as a landing.
  if (other.CompareTag(arena_keys::kArenaTag) && isjump) {
    if (agent)
      agent->SetEnabled(true);
    isjump = false;
    Landed();
  }
  if (!other.CompareTag(arena_keys::kBotTag) && !other.CompareTag(arena_keys::kPlayerTag))
    return;
  WCharacter* target = WCharacter::Of(other);
  if (target != nullptr && CanLift(*target) && TakesTurn(*target))
    Lift(*target, true);
}

}  // namespace sg
