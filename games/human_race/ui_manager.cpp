#include "games/human_race/ui_manager.h"

#include "games/human_race/place_manager.h"
#include "games/human_race/ui_leader_panel.h"
#include "platform/core/game_object.h"
#include "shell/global_value.h"

namespace sg {

Ref<UI_Manager> UI_Manager::instance;

namespace {
void Show(const Ref<GameObject>& object, bool visible) {
  if (object)
    object->SetActive(visible);
}
}  // namespace

void UI_Manager::Awake() {
  instance = this;
}

void UI_Manager::Start() {
  const bool videos = GlobalValue::VideoAppear() != 0;
  Show(speedBtn, videos);
  Show(roleBtn, videos);
}

void UI_Manager::AddPlayerIntoLeaderBoard(int place, std::string_view name) {
  if (!leaderBoard || !leaderPanelTemplate)
    return;
  GameObject* row = leaderPanelTemplate.Instantiate(leaderBoard.get());
  if (auto* panel = row->GetComponent<UI_LeaderPanel>())
    panel->UpdateStatus(place, name);
  row->transform().SetLocalScale({1, 1, 1});
  row->transform().SetAsFirstSibling();
  if (PlaceManager::instance)
    PlaceManager::instance->leaderPlayers.emplace_back(row);
}

void UI_Manager::GameOver() {
  Show(gameOverPanel, true);
  Show(playersInfo, false);
  Show(ranking, false);
  Show(speedBtn, false);
  Show(level, false);
}

bool UI_Manager::gameOverVisible() const {
  return gameOverPanel && gameOverPanel->activeInHierarchy();
}

}  // namespace sg
