#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Image;
class RectTransform;
class Text;

// The level's screens: the race view (ranking, level caption, speed button) and the game-over
// panel with the leaderboard.
class UI_Manager : public Component {
 public:
  static Ref<UI_Manager> instance;

  Ref<GameObject> leaderBoard;
  Prefab leaderPanelTemplate;
  Ref<GameObject> gameOverPanel;
  Ref<GameObject> playersInfo;
  Ref<GameObject> ranking;
  Ref<GameObject> speedBtn;
  Ref<GameObject> roleBtn;
  Ref<GameObject> level;
  Ref<Text> NextButtonText;
  // The result card: its title names the outcome, and its height follows the rows it holds.
  Ref<RectTransform> resultCard;
  Ref<Text> resultTitle;
  Ref<Image> resultShade;

  void Awake() override;
  void Start() override;

  // A leaderboard row on top of the others.
  void AddPlayerIntoLeaderBoard(int place, std::string_view name);
  void GameOver();
  // Before GameOver: a win keeps the podium in view (card low, no shade); a loss centres it.
  void SetResult(bool playerWon);
  // While the winner dances: the live ranking and the buttons make way for the podium.
  void Celebrate();
  bool gameOverVisible() const;

 private:
  void FitResultCard();
};

}  // namespace sg
