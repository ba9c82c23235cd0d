/*
 * Copies the wrestler's charging state to the picture each frame, after the Updates: hands move
 * only along local y, and dust is switched only on a change.
 */
#include "party/minigames/sumo/wrestler_look.h"

#include "party/minigames/sumo/sumo_player.h"
#include "platform/core/game_object.h"

namespace sg {

void WrestlerLook::LateUpdate() {
  if (!wrestler)
    return;
  const bool charging = wrestler->isCharging();
  for (const Ref<GameObject>& hand : hands) {
    if (!hand)
      continue;
    Vec3 at = hand->transform().localPosition();
    at.y = charging ? handReach : handRest;
    hand->transform().SetLocalPosition(at);
  }
  if (dust && dust->activeSelf() != charging)
    dust->SetActive(charging);
}

}  // namespace sg
