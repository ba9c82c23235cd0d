/*
 * Reads the stored bonus count once, in Start, and spawns that many fans on each listed character
 * tagged as the player.
 */
#include "games/fans/ai_manager.h"

#include "games/fans/fans_keys.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"

namespace sg {

void AiManager::Start() {
  num = PlayerPrefs::GetInt(fans_keys::kBonus, 0);
  if (!bonus)
    return;
  for (const Ref<GameObject>& character : playAiGroup) {
    if (!character || !character->CompareTag(fans_keys::kPlayerTag))
      continue;
    // A count of zero or less spawns none.
    for (int i = 0; i < num; ++i) {
      Vec3 at = character->transform().position();
      bonus.Instantiate(at, Quat::Identity());
    }
  }
}

}  // namespace sg
