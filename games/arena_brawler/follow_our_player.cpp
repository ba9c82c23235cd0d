/*
 * Looks the player up once after a delay and then copies its position every frame. Until the
 * lookup has succeeded the marker stays where it is, and a search that finds nothing is not
 * repeated.
 */
#include "games/arena_brawler/follow_our_player.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"

namespace sg {

void FollowOurPlayer::Awake() {
  StartCoroutine(Find());
}

Routine FollowOurPlayer::Find() {
  co_await WaitForSecondsRealtime{0.8f};
  const auto found = GameObject::FindGameObjectsWithTag(arena_keys::kPlayerTag);
  // If several objects carry the tag, the last one found is followed.
  if (!found.empty())
    player = found.back();
}

void FollowOurPlayer::Update() {
  if (!player)
    return;
  if (!player->activeInHierarchy()) {
    gameObject().SetActive(false);  // the player is out: nothing to mark
    return;
  }
  const Vec3 at = player->transform().position();
  transform().SetPosition({at.x, transform().position().y, at.z});
}

}  // namespace sg
