/*
 * Runs the game-over screen. Show swaps it in for the in-game screen and asks the host for ads,
 * LateUpdate then copies the score store into the labels frame by frame, and the click handlers
 * lead to a reload, the shop or a video request.
 */
#include "games/stairs_shooter/game_over_gui.h"

#include "common/casual/score_store.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/shop_gui.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace sg::stairs {

namespace {
constexpr int kCoinsVideo = 9;
}  // namespace

Ref<GameOverGUI> GameOverGUI::instance;

GameOverGUI::GameOverGUI() {
  // The handlers are registered under string names, so renaming a method leaves its exposed name
  // as it was.
  Expose("OnPlayAgainButtonClick", [this] { OnPlayAgainButtonClick(); });
  Expose("OnShopButtonClick", [this] { OnShopButtonClick(); });
  Expose("OnVideoButtonClick", [this] { OnVideoButtonClick(); });
}

void GameOverGUI::Show() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayGameOverSound();
  if (casual::ScreenManager* screens = casual::ScreenManager::instance) {
    screens->Hide(kInGameScreen);
    screens->Show(kGameOverScreen);
  }
  if (!Service::noHost && service)
    service->CallShowAds();
}

void GameOverGUI::LateUpdate() {
  if (scoreText)
    scoreText->text = std::to_string(casual::ScoreStore::score());
  if (highScoreText)
    highScoreText->text = "最高分 " + std::to_string(casual::ScoreStore::highScore());
  if (coinText)
    coinText->text = std::to_string(casual::ScoreStore::coins());
  // Read again each frame, so a change in the host's answer shows while the screen is open.
  // SetActive is called only for a button whose state differs.
  const bool videos = GlobalValue::VideoAppear() == 1;
  for (GameObject* button : {videoButton.get(), videoButton2.get()}) {
    if (button && button->activeSelf() != videos)
      button->SetActive(videos);
  }
}

void GameOverGUI::OnPlayAgainButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  const std::string scene = SceneManager::activeSceneName();
  SceneManager::LoadScene(scene);
}

void GameOverGUI::OnShopButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  // Only the screen changes here, not the game state: the run is still over when the shop closes.
  if (casual::ScreenManager::instance)
    casual::ScreenManager::instance->Hide(kGameOverScreen);
  if (ShopGUI::instance)
    ShopGUI::instance->Open();
}

void GameOverGUI::OnVideoButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  // No coins are added here; the label follows once the store's count changes.
  if (service)
    service->CallVideo(kCoinsVideo);
}

}  // namespace sg::stairs
