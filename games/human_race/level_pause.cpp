#include "games/human_race/level_pause.h"

#include "games/human_race/ui_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/modal_panel.h"
#include "shell/scene_names.h"

namespace sg {

LevelPause::LevelPause() {
  Expose("Pause", [this] { Pause(); });
  Expose("Resume", [this] { Resume(); });
  Expose("RestartLevel", [this] { RestartLevel(); });
  Expose("ToMenu", [this] { ToMenu(); });
}

void LevelPause::Awake() {
  gameObject().AddComponent<EscapeAction>()->action = [this] {
    if (!canPause())
      return false;
    Pause();
    return true;
  };
}

bool LevelPause::canPause() const {
  return !(UI_Manager::instance && UI_Manager::instance->gameOverVisible());
}

void LevelPause::Update() {
  if (!Input::GetKeyDown("GamepadStart"))
    return;
  if (paused_)
    Resume();
  else if (canPause())
    Pause();
}

void LevelPause::Pause() {
  if (paused_ || !canPause())
    return;
  paused_ = true;
  timeScale_ = Time::timeScale();
  Time::SetTimeScale(0);
  if (PausePanel)
    PausePanel->SetActive(true);
}

void LevelPause::Resume() {
  if (!paused_)
    return;
  paused_ = false;
  Time::SetTimeScale(timeScale_);
  if (PausePanel)
    PausePanel->SetActive(false);
}

void LevelPause::Leave() {
  paused_ = false;
  Time::SetTimeScale(1);
}

void LevelPause::RestartLevel() {
  if (!paused_)
    return;
  Leave();
  SceneManager::LoadScene(SceneManager::activeSceneIndex());
}

void LevelPause::ToMenu() {
  if (!paused_)
    return;
  Leave();
  SceneManager::LoadScene(scenes::kHumanMenu);
}

}  // namespace sg
