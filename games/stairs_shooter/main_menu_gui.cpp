/*
 * Runs the main menu: its labels follow the score store and the game-state manager, and its
 * buttons start a run, open the shop or the rating page, quit, or go back to the hub. Play depends
 * on the game state, since the menu can also be reached after a run has ended.
 */
#include "games/stairs_shooter/main_menu_gui.h"

#include "common/casual/game_state_manager.h"
#include "common/casual/score_store.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/shop_gui.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"

namespace sg::stairs {

Ref<MainMenuGUI> MainMenuGUI::instance;

MainMenuGUI::MainMenuGUI() {
  Expose("OnPlayButtonClick", [this] { OnPlayButtonClick(); });
  Expose("OnShopButtonClick", [this] { OnShopButtonClick(); });
  Expose("OnRateButtonClick", [this] { OnRateButtonClick(); });
  Expose("OnCloseBtnClick", [this] { OnCloseBtnClick(); });
  Expose("OnBackButtonClick", [this] { OnBackButtonClick(); });
}

void MainMenuGUI::Awake() {
  instance = this;
}

void MainMenuGUI::Start() {
  // The label's own text is kept as a prefix before LateUpdate first adds a number. With the
  // prefix "Best " and a high score of 12 the label is rebuilt as "Best 12"; adding to the current
  // text instead would give "Best 1212" on the next frame.
  if (highscoreText)
    originalHighScoreText = highscoreText->text;
  if (gamesPlayedText)
    originalGamesPlayedText = gamesPlayedText->text;
}

void MainMenuGUI::LateUpdate() {
  if (highscoreText)
    highscoreText->text = originalHighScoreText + std::to_string(casual::ScoreStore::highScore());
  if (gamesPlayedText)
    gamesPlayedText->text =
        originalGamesPlayedText + std::to_string(casual::GameStateManager::gamesPlayed());
  if (coinText)
    coinText->text = std::to_string(casual::ScoreStore::coins());
}

bool MainMenuGUI::visible() {
  // False before the menu has woken, and also when a parent object is inactive.
  return instance && instance->gameObject().activeInHierarchy();
}

void MainMenuGUI::OnPlayButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  if (casual::GameStateManager* states = casual::GameStateManager::instance) {
    // Back from a shop opened on the game-over screen: the dead run cannot go on, so play
    // starts a fresh one, as play again would.
    if (states->state() == casual::GameState::kGameOver) {
      const std::string scene = SceneManager::activeSceneName();
      SceneManager::LoadScene(scene);
      // StartGame is skipped on this path, because the current scene still holds the finished run.
      return;
    }
    states->StartGame();
  }
  // Reached even without a game-state manager, so the menu closes but no run is started.
  gameObject().SetActive(false);
}

void MainMenuGUI::OnShopButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  // Hidden before the shop opens, so the two do not overlap; without a shop the menu is hidden all
  // the same.
  gameObject().SetActive(false);
  if (ShopGUI::instance)
    ShopGUI::instance->Open();
}

void MainMenuGUI::OnRateButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  Application::OpenURL(rateAddress);
}

void MainMenuGUI::OnCloseBtnClick() {
  Application::Quit();
}

void MainMenuGUI::OnBackButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  SceneManager::LoadScene(scenes::kHub1);
}

}  // namespace sg::stairs
