#include "party/framework/tournament/random_level_tanks.h"

#include "party/framework/tournament/party_mini_games.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg {

namespace {
constexpr float kSlot2Delay = 1;
constexpr float kSlot3Delay = 2;
}  // namespace

void RandomLevelTanks::OnEnable() {
  LevelName.clear();
  StartCoroutine(Draw());
}

Routine RandomLevelTanks::Draw() {
  if (IsLevel2)
    co_await WaitForSeconds(kSlot2Delay);
  else if (IsLevel3)
    co_await WaitForSeconds(kSlot3Delay);
  Pick();
  // Slot 3 needs two maps besides its own; with fewer pictures than that the draw cannot differ
  // and keeps its first pick.
  const int others = IsLevel3 ? 2 : IsLevel2 ? 1 : 0;
  if (int(LevelSprite.size()) > others) {
    while (TakenByEarlierSlot())
      Pick();
  }
}

void RandomLevelTanks::Pick() {
  LevelNum = Random::Range(0, int(LevelSprite.size()));
  for (int i = 0; i < int(LevelSprite.size()); ++i) {
    if (LevelSprite[i])
      LevelSprite[i]->SetActive(i == LevelNum);
  }
  // The pictures are in map order: picture k is the tank game's map k + 1.
  const std::vector<std::string>& maps = PartyMiniGames::Info(MiniGame::kTankBattle).scenes;
  LevelName = LevelNum < int(maps.size()) ? maps[size_t(LevelNum)]
                                          : "TankMap" + std::to_string(LevelNum + 1);
}

bool RandomLevelTanks::TakenByEarlierSlot() const {
  if (IsLevel2)
    return Level1 && Level1->LevelName == LevelName;
  if (IsLevel3)
    return (Level1 && Level1->LevelName == LevelName) || (Level2 && Level2->LevelName == LevelName);
  return false;
}

}  // namespace sg
