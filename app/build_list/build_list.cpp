#include "app/build_list/build_list.h"

#include <string>

#include "party/framework/party_registration.h"
#include "party/framework/scenes/intro_scene.h"
#include "party/framework/scenes/menu_scene.h"
#include "party/minigames/car_race/scenes/race_scene.h"
#include "shell/scene_names.h"
#include "shell/scenes/shell_scenes.h"

namespace sg {

namespace {

constexpr auto kPortrait = ScreenOrientation::kPortrait;
constexpr auto kLandscape = ScreenOrientation::kLandscapeLeft;

void AddStandIns(std::vector<SceneDefinition>& list, std::initializer_list<std::string> names,
                 ScreenOrientation orientation) {
  for (const std::string& name : names)
    list.push_back(StandInScene(name, orientation));
}

}  // namespace

std::vector<SceneDefinition> AppBuildList() {
  std::vector<SceneDefinition> list;
  list.push_back({std::string(scenes::kLoading), BuildLoadingScene});
  list.push_back({std::string(scenes::kHub1), [] { BuildHubScene(1); }});
  list.push_back({std::string(scenes::kHub2), [] { BuildHubScene(2); }});

  // Human race.
  AddStandIns(list, {"Main Menu"}, kPortrait);
  for (int i = 1; i <= 10; ++i)
    list.push_back(StandInScene("lvl " + std::to_string(i), kPortrait));
  // Stairs shooter, fans, crowd, arena brawler, rugby.
  AddStandIns(list, {"chiji", "LXZZ", "Gameplay", "MainMenu"}, kPortrait);
  AddStandIns(list, {"s1", "s2", "s3", "s4", "s5", "s6", "Paudium", "InGame"}, kPortrait);
  // Party collection.
  list.push_back({std::string(scenes::kPartyIntro), BuildIntroScene});
  list.push_back({std::string(scenes::kPartyMenu), BuildMenuScene});
  AddStandIns(list,
              {"Sumo", "SeaBattle", "Ghost", "Bumpercar", "ColorDash", "BoxGame", "Ninja",
               "ChikkenGame", "BankGame", "BomberGame", "Soccer"},
              kLandscape);
  AddStandIns(list, {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}, kLandscape);
  for (int i = 1; i <= 8; ++i)
    list.push_back(StandInScene("TankMap" + std::to_string(i), kLandscape));
  AddStandIns(list, {"TankDeathmatch1", "TankDeathmatch2", "TankFlag1", "TankFlag2", "TankFlag3"},
              kLandscape);
  for (SceneDefinition& race : RaceScenes())
    list.push_back(std::move(race));
  AddStandIns(list, {"TournamentScene", "TournamentSceneVS"}, kLandscape);
  return list;
}

void RegisterGames() {
  RegisterPartyGames();
}

}  // namespace sg
