/*
 * Builds one ranking row for each runner found and enters it in two lists. This class searches its
 * own list by displayed name, while `UpdateRanking` rewrites the same rows by index.
 */
#include "games/human_race/ui_players_info.h"

#include "games/human_race/character_movement.h"
#include "games/human_race/ui_player_info.h"
#include "games/human_race/update_ranking.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

Ref<UI_PlayersInfo> UI_PlayersInfo::instance;

void UI_PlayersInfo::Awake() {
  instance = this;
}

void UI_PlayersInfo::Start() {
  if (!infoPanel || !infoTemplate)
    return;
  for (CharacterMovement* runner : GameObject::FindObjectsOfType<CharacterMovement>()) {
    GameObject* row = infoTemplate.Instantiate(infoPanel.get());
    row->transform().SetLocalScale({1, 1, 1});
    auto* info = row->GetComponent<UI_PlayerInfo>();
    if (info == nullptr)
      continue;
    // Takes the object's name as it stands now; a later rename does not reach the row by itself.
    info->UpdateInfo(runner->gameObject().name());
    playersInfoList.emplace_back(info);
    if (UpdateRanking::instance)
      UpdateRanking::instance->playerInfos.emplace_back(info);
  }
}

// The search goes by the text on show, so after a ranking rewrite it finds the row that now
// carries the name. Without a match nothing changes.
void UI_PlayersInfo::UpdateDeadInfo(std::string_view name) {
  for (const Ref<UI_PlayerInfo>& row : playersInfoList) {
    if (row && row->playerName && row->playerName->text == name) {
      if (row->text)
        row->text->SetActive(true);
      return;
    }
  }
}

}  // namespace sg
