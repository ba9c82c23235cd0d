#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class UI_PlayerInfo;

// The live ranking: at each lap end its rows are rewritten with the lap's crossers in crossing
// order followed by the runners knocked out. Rows below keep earlier knock-outs.
class UpdateRanking : public Component {
 public:
  static Ref<UpdateRanking> instance;

  std::vector<std::string> PlayersNameList;  // this lap's names, in order
  std::vector<Ref<UI_PlayerInfo>> playerInfos;
  int count = 0;  // row cursor

  void Awake() override;
  // Writes PlayersNameList into the rows from the top, each name once (a runner that crossed
  // twice keeps its first place), skips names beyond the last row, then empties the list.
  void UpdateRankingName();
};

}  // namespace sg
