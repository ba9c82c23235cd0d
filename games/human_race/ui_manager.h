#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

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

  void Awake() override;
  void Start() override;

  // A leaderboard row on top of the others.
  void AddPlayerIntoLeaderBoard(int place, std::string_view name);
  void GameOver();
  bool gameOverVisible() const;
};

}  // namespace sg
