/*
 * Keeps the score and coin labels current during play and opens the tutorial and pause screens.
 * Those screens carry PauseScreen, which stops time while enabled, so the buttons here don't touch
 * the time scale themselves.
 */
#include "games/stairs_shooter/in_game_gui.h"

#include "common/casual/game_state_manager.h"
#include "common/casual/score_store.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg::stairs {

Ref<InGameGUI> InGameGUI::instance;

InGameGUI::InGameGUI() {
  Expose("OnTutorialButtonClick", [this] { OnTutorialButtonClick(); });
  Expose("OnPauseButtonClick", [this] { OnPauseButtonClick(); });
}

void InGameGUI::LateUpdate() {
  // Without a manager this counts as not in game, and the score label is emptied; the coins are
  // shown in any state.
  const bool inGame = casual::GameStateManager::instance &&
                      casual::GameStateManager::instance->state() == casual::GameState::kGame;
  if (scoreText)
    scoreText->text = inGame ? std::to_string(casual::ScoreStore::score()) : std::string();
  if (specialPointsText)
    specialPointsText->text = std::to_string(casual::ScoreStore::coins());
}

void InGameGUI::OnTutorialButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  if (casual::ScreenManager::instance)
    casual::ScreenManager::instance->Show(kTutorialScreen);
}

void InGameGUI::OnPauseButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  if (casual::ScreenManager::instance)
    casual::ScreenManager::instance->Show(kPauseScreen);
}

PauseScreen::PauseScreen() {
  Expose("OnResumeButtonClick", [this] { OnResumeButtonClick(); });
}

void PauseScreen::OnEnable() {
  Time::SetTimeScale(0);
}

void PauseScreen::OnDisable() {
  // Sets the scale to 1, not to the value it had before the screen opened.
  Time::SetTimeScale(1);
}

void PauseScreen::OnResumeButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  // Deactivating the screen triggers OnDisable, which is what sets time going again.
  gameObject().SetActive(false);
}

}  // namespace sg::stairs
