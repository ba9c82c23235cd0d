/*
 * Draws a random name for each bot and removes it from the pool. If the pool runs dry, the
 * remaining bots keep the names they had.
 */
#include "games/human_race/update_random_name.h"

#include <algorithm>

#include "common/name_list.h"
#include "games/human_race/human_keys.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg {

void UpdateRandomName::Start() {
  const std::vector<std::string> names = LoadNameList(kResource);
  roleNameList.insert(roleNameList.end(), names.begin(), names.end());
  std::erase(roleNameList, human_keys::PlayerName());
  for (const Ref<GameObject>& bot : AIPlayersName) {
    if (roleNameList.empty())
      return;
    // The upper bound is exclusive, so the index is valid as the list shrinks. An empty bot slot
    // still uses up a name.
    const int index = Random::Range(0, int(roleNameList.size()));
    if (bot)
      bot->SetName(roleNameList[size_t(index)]);
    roleNameList.erase(roleNameList.begin() + index);
  }
}

}  // namespace sg
