/*
 * Switches the race screens on and off and builds the result card. Leaderboard rows arrive one at
 * a time, and the card's height is worked out again from the live rows after each one and once
 * more at game over. Widgets a scene leaves unset are skipped.
 */
#include "games/human_race/ui_manager.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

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
  // The newest row goes first, so adding places 3, 2, 1 in that order leaves 1 at the top.
  row->transform().SetAsFirstSibling();
  if (PlaceManager::instance)
    PlaceManager::instance->leaderPlayers.emplace_back(row);
  // Runners still racing after the player is out keep adding rows to the open card.
  FitResultCard();
}

namespace {

// The card's layout, in reference pixels: the title band, each row, and the button band.
constexpr float kCardTitle = 180, kCardRow = 82, kCardButtons = 420, kCardWidth = 820;
constexpr const char* kWinTitle = "你赢了！";
constexpr const char* kLossTitle = "你被淘汰了";

}  // namespace

void UI_Manager::SetResult(bool playerWon) {
  if (resultTitle)
    resultTitle->text = playerWon ? kWinTitle : kLossTitle;
  if (resultShade)
    resultShade->color.a = playerWon ? 0.0f : 0.55f;
  // Anchor and pivot share one point, so the offset is measured from it: a win puts the card's
  // bottom edge 30 above the parent's bottom, a loss puts its centre 40 above the parent's centre.
  if (resultCard) {
    // A win's card sits in the lower part of the screen, below the dancing winner.
    resultCard->anchorMin = resultCard->anchorMax = {0.5f, playerWon ? 0.0f : 0.5f};
    resultCard->pivot = {0.5f, playerWon ? 0.0f : 0.5f};
    resultCard->anchoredPosition = {0, playerWon ? 30.0f : 40.0f};
  }
}

void UI_Manager::Celebrate() {
  Show(playersInfo, false);
  Show(ranking, false);
  Show(speedBtn, false);
  Show(roleBtn, false);
}

// Counts only active rows that are not awaiting destruction, since such a row can still be listed
// as a child. Five rows give 180 + 82 × 5 + 420 = 1010. `sizeDelta` is the real size only while
// both anchors coincide, as `SetResult` leaves them.
void UI_Manager::FitResultCard() {
  if (!resultCard || !leaderBoard)
    return;
  int rows = 0;
  for (Transform* row : leaderBoard->transform().children())
    rows += row->gameObject().activeSelf() && !row->gameObject().isDestroyPending() ? 1 : 0;
  resultCard->sizeDelta = {kCardWidth, kCardTitle + kCardRow * float(rows) + kCardButtons};
}

void UI_Manager::GameOver() {
  // Sized before the panel is shown, so it opens at the right height.
  FitResultCard();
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
