#include "games/rugby/rugby_game.h"

#include <string>

#include "games/rugby/canvas_script.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/scenes/in_game_scene.h"
#include "shell/routing.h"
#include "shell/scene_names.h"

namespace sg {

std::vector<SceneDefinition> RugbyScenes() {
  return {{std::string(scenes::kRugby), [] { BuildInGameScene(); }}};
}

void RegisterRugby() {
  // The back key leaves from the start menu and from the result screen; during the match it is
  // ignored.
  BackRouting::queries().rugbyMatchOver = [] {
    const GLQGameManager* manager = GLQGameManager::instance.get();
    return manager != nullptr && manager->gameOver;
  };
  BackRouting::queries().rugbyFirstPanelVisible = [] {
    const CanvasScript* screens = CanvasScript::instance.get();
    return screens != nullptr && screens->panelShown(CanvasScript::kMenuPanel);
  };
}

}  // namespace sg
