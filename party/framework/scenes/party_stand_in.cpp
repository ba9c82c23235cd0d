#include "party/framework/scenes/party_stand_in.h"

#include "party/framework/menu_controller.h"
#include "shell/scene_names.h"
#include "shell/scenes/shell_scenes.h"

namespace sg {

SceneDefinition PartyStandInScene(const MiniGameInfo& game, const std::string& scene) {
  StandInPage page;
  page.name = scene;
  page.title = PartyMiniGames::Title(scene, false);
  page.orientation = ScreenOrientation::kLandscapeLeft;
  page.tournamentTable = std::string(PartyMiniGames::TableScene(game.table));
  // Copied out so that the closure, which runs later, holds a plain number and not a reference to
  // `game`.
  const int panel = game.mapPanel;
  page.back = [panel] {
    MenuController::isOpenMap = panel;
    SceneManager::LoadScene(scenes::kPartyMenu);
  };
  page.backCaption = "返回派对菜单 · Back to party menu";
  return StandInScene(std::move(page));
}

}  // namespace sg
