#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg::casual {

enum class GameState { kMenu = 0, kGame = 1, kGameOver = 2, kShop = 3 };

// The state of a casual game's scene and the count of games played. The game plugs in what a
// new game starts and what the game-over screen shows; the manager keeps the order of things.
class GameStateManager : public Component {
 public:
  static constexpr std::string_view kGamesPlayedKey = "NUMBER_OF_GAMES";
  static Ref<GameStateManager> instance;

  std::function<void()> onGameStarted;    // after the state became game
  std::function<void()> onGameOverShown;  // when the game-over delay has run out

  GameStateManager();
  void Awake() override;

  GameState state() const { return state_; }
  void SetState(GameState state) { state_ = state; }
  static int gamesPlayed();

  // Resets the run's score, counts one more game played, switches to game and starts it.
  void StartGame();
  // The state becomes game over at once; the game-over screen follows after `delaySeconds`.
  void GameOver(float delaySeconds);
  // The shop remembers the state it was opened from and gives it back when it closes.
  void OpenShop();
  void CloseShop();
  bool multiTouchEnabled() const { return multiTouch_; }

 private:
  void ShowGameOver();

  GameState state_ = GameState::kMenu;
  GameState beforeShop_ = GameState::kMenu;
  bool multiTouch_ = true;
};

}  // namespace sg::casual
