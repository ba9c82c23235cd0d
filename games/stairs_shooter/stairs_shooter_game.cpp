/*
 * Supplies the scene list entry with its builder and connects the game to the shell through two
 * callbacks: one grants the shop's video unlock, the other reports whether the main menu is
 * showing.
 */
#include "games/stairs_shooter/stairs_shooter_game.h"

#include <string>

#include "games/stairs_shooter/main_menu_gui.h"
#include "games/stairs_shooter/scenes/chiji_scene.h"
#include "games/stairs_shooter/shop_gui.h"
#include "shell/routing.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

std::vector<SceneDefinition> StairsShooterScenes() {
  return {{std::string(scenes::kStairs), BuildChijiScene}};
}

void RegisterStairsShooter() {
  Service::RegisterReward(stairs::ShopGUI::kUnlockVideo,
                          [] { stairs::ShopGUI::GrantVideoUnlock(); });
  BackRouting::queries().stairsMainMenuVisible = [] { return stairs::MainMenuGUI::visible(); };
}

}  // namespace sg
