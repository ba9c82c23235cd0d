/*
 * Turns a bot's fall into a stored podium entry: the count of earlier falls decides the place, and
 * the name and look go to that place's preference keys, while an early fall writes nothing.
 */
#include "games/arena_brawler/podium_records.h"

#include <string>

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/character_avatar.h"
#include "games/arena_brawler/enemy_behaviour.h"
#include "games/arena_brawler/get_this_name.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"

namespace sg {

int PodiumPlaceOfFall(int playersAmount, int killsBefore) {
  // With five bots, the fall after three others gives 3 and the fall after four gives 2; after two
  // or fewer it gives 0.
  if (playersAmount == killsBefore + 2)
    return 3;
  if (playersAmount == killsBefore + 1)
    return 2;
  return 0;
}

void RecordPodiumPlace(const EnemyBehaviour& bot, int playersAmount, int killsBefore) {
  const int place = PodiumPlaceOfFall(playersAmount, killsBefore);
  if (place == 0)
    return;
  const std::string name = GetThisName::Of(bot.gameObject());
  const CharacterAvatar* avatar = CharacterAvatar::Of(bot.gameObject());
  // A bot without an avatar stores an empty look, which replaces one left from an earlier match.
  const std::string look = avatar != nullptr ? avatar->avatarName : std::string();
  if (place == 3) {
    PlayerPrefs::SetString(arena_keys::kThirdPlace, name);
    PlayerPrefs::SetString(arena_keys::kThirdPlaceAvatar, look);
    Log::Info(name);
  } else {
    PlayerPrefs::SetString(arena_keys::kSecondPlace, name);
    PlayerPrefs::SetString(arena_keys::kSecondPlaceAvatar, look);
  }
}

}  // namespace sg
