#include "games/human_race/place_manager.h"

#include <string>

#include "games/human_race/character_effects.h"
#include "games/human_race/character_movement.h"
#include "games/human_race/check_point.h"
#include "games/human_race/hu_man_game_manager.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/place_tracker.h"
#include "games/human_race/ui_manager.h"
#include "games/human_race/ui_players_info.h"
#include "games/human_race/update_ranking.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"

namespace sg {

Ref<PlaceManager> PlaceManager::instance;

PlaceManager::PlaceManager() {
  Expose("CheckForWinner", [this] { CheckForWinner(); });
}

void PlaceManager::Start() {
  instance = this;
  CheckForWinner();
  InvokeRepeating("CheckForWinner", kWinnerCheckSeconds, kWinnerCheckSeconds);
  for (CharacterMovement* runner : GameObject::FindObjectsOfType<CharacterMovement>())
    playersList.emplace_back(runner);
  if (!checkPoints.empty() && checkPoints.front()) {
    for (size_t i = 0; i < checkPoints.size(); ++i) {
      if (checkPoints[i])
        checkPoints[i]->ID = int(i);
    }
  }
}

void PlaceManager::Last(int lapLife) {
  (void)lapLife;
  ++numPass;
  if (numPass < int(playersList.size()) - 1)
    return;
  numPass = 0;
  ++necesaryLapLife;

  std::vector<Ref<CharacterMovement>> out;
  for (const Ref<CharacterMovement>& runner : playersList) {
    if (!runner || runner->gameObject().isDestroyPending())
      continue;  // out at an earlier lap end, waiting for the winner check to drop it
    const auto* tracker = runner->gameObject().GetComponent<PlaceTracker>();
    if (tracker != nullptr && tracker->lapLife < necesaryLapLife)
      out.push_back(runner);
  }
  // The ranking is rewritten once with every knocked-out runner after this lap's crossers, so
  // that two runners out at the same lap end both get their rows.
  if (UpdateRanking::instance) {
    for (const Ref<CharacterMovement>& runner : out)
      UpdateRanking::instance->PlayersNameList.push_back(runner->gameObject().name());
    UpdateRanking::instance->UpdateRankingName();
  }
  for (const Ref<CharacterMovement>& runner : out) {
    if (runner)
      KnockOut(*runner);
  }
}

void PlaceManager::KnockOut(CharacterMovement& runner) {
  const std::string name = runner.gameObject().name();
  // The runners knocked out at one lap end are all still listed: they share the place.
  places_.push_back({name, int(playersList.size())});
  if (UI_Manager::instance)
    UI_Manager::instance->AddPlayerIntoLeaderBoard(int(playersList.size()), name);
  if (auto* effects = runner.gameObject().GetComponent<CharacterEffects>())
    effects->Death();
  if (UI_PlayersInfo::instance)
    UI_PlayersInfo::instance->UpdateDeadInfo(name);
  if (runner.gameObject().CompareTag(human_race_tags::kPlayer)) {
    if (HuManGameManager::instance)
      HuManGameManager::instance->PlayerLost();
    bl = false;
  }
  Destroy(&runner.gameObject());
}

void PlaceManager::CheckForWinner() {
  std::erase_if(playersList, [](const Ref<CharacterMovement>& r) {
    return !r || r->isDestroyPending() || r->gameObject().isDestroyPending();
  });
  // No runner at all (before the list is filled, or a scene without runners): keep checking.
  if (playersList.size() != 1)
    return;
  winnerFound_ = true;
  CancelInvoke("CheckForWinner");
  CharacterMovement& winner = *playersList.front();
  places_.push_back({winner.gameObject().name(), 1});
  WriteResultLine(SceneManager::activeSceneName(), places_);
  if (HuManGameManager::instance)
    HuManGameManager::instance->PlayerWon(winner);
  if (UI_Manager::instance)
    UI_Manager::instance->AddPlayerIntoLeaderBoard(1, winner.gameObject().name());
}

}  // namespace sg
