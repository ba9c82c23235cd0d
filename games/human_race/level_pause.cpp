/*
 * Offers restart and menu as named actions that do nothing unless the game is paused; each leaves
 * the pause before it requests the scene load.
 */
#include "games/human_race/level_pause.h"

#include "games/human_race/ui_manager.h"
#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace sg {

LevelPause::LevelPause() {
  Expose("RestartLevel", [this] { RestartLevel(); });
  Expose("ToMenu", [this] { ToMenu(); });
}

bool LevelPause::canPause() const {
  // A level without a UI_Manager can still be paused.
  return !(UI_Manager::instance && UI_Manager::instance->gameOverVisible());
}

void LevelPause::RestartLevel() {
  if (!paused())
    return;
  Leave();
  SceneManager::LoadScene(SceneManager::activeSceneIndex());
}

void LevelPause::ToMenu() {
  if (!paused())
    return;
  Leave();
  SceneManager::LoadScene(scenes::kHumanMenu);
}

}  // namespace sg
