/*
 * Turns the names collected during a lap into ranking rows, then clears the list for the next lap.
 */
#include "games/human_race/update_ranking.h"

#include <algorithm>

#include "games/human_race/ui_player_info.h"

namespace sg {

Ref<UpdateRanking> UpdateRanking::instance;

void UpdateRanking::Awake() {
  instance = this;
}

// With A, B, A, C and three rows, the rows read A, B, C. An unset row still advances the cursor,
// so later names keep their place.
void UpdateRanking::UpdateRankingName() {
  count = 0;
  std::vector<std::string> written;
  for (const std::string& name : PlayersNameList) {
    if (std::find(written.begin(), written.end(), name) != written.end())
      continue;
    written.push_back(name);
    if (count < int(playerInfos.size()) && playerInfos[size_t(count)])
      playerInfos[size_t(count)]->UpdateInfo(name);
    ++count;
  }
  PlayersNameList.clear();
}

}  // namespace sg
