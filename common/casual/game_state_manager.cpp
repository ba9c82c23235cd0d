/*
 * Moves a casual game between its states and calls the hooks the game has set. StartGame runs its
 * hook at once, while GameOver reaches the other through a delayed Invoke by name.
 */
#include "common/casual/game_state_manager.h"

#include "common/casual/score_store.h"
#include "platform/prefs/pref_store.h"

namespace sg::casual {

Ref<GameStateManager> GameStateManager::instance;

GameStateManager::GameStateManager() {
  // The name must match the string GameOver passes to Invoke.
  Expose("ShowGameOver", [this] { ShowGameOver(); });
}

void GameStateManager::Awake() {
  instance = this;
}

int GameStateManager::gamesPlayed() {
  return PlayerPrefs::GetInt(kGamesPlayedKey, 0);
}

void GameStateManager::StartGame() {
  ScoreStore::ResetScore();
  PlayerPrefs::SetInt(kGamesPlayedKey, gamesPlayed() + 1);
  state_ = GameState::kGame;
  if (onGameStarted)
    onGameStarted();
}

void GameStateManager::GameOver(float delaySeconds) {
  state_ = GameState::kGameOver;
  Invoke("ShowGameOver", delaySeconds);
}

void GameStateManager::ShowGameOver() {
  if (onGameOverShown)
    onGameOverShown();
}

void GameStateManager::OpenShop() {
  // A second OpenShop must not store kShop in beforeShop_, or CloseShop would restore the shop
  // itself.
  if (state_ != GameState::kShop)
    beforeShop_ = state_;
  state_ = GameState::kShop;
  multiTouch_ = false;
}

void GameStateManager::CloseShop() {
  if (state_ == GameState::kShop)
    state_ = beforeShop_;
  multiTouch_ = true;
}

}  // namespace sg::casual
