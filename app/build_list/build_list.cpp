#include "app/build_list/build_list.h"

#include <string>

#include "common/sounds/game_clips.h"
#include "games/human_race/human_race_game.h"
#include "party/framework/party_registration.h"
#include "party/framework/scenes/intro_scene.h"
#include "party/framework/scenes/menu_scene.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/scenes/tournament_table_scene.h"
#include "party/minigames/car_race/car_race_registration.h"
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

// A party mini-game not built yet. Reached inside a tournament, its stand-in goes on to the
// game's tournament table.
void AddPartyStandIns(std::vector<SceneDefinition>& list,
                      std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    const MiniGameInfo* game = PartyMiniGames::OfScene(name);
    const TableKind table = game != nullptr ? game->table : TableKind::kNone;
    list.push_back(StandInScene(name, kLandscape, std::string(PartyMiniGames::TableScene(table))));
  }
}

}  // namespace

std::vector<SceneDefinition> AppBuildList() {
  std::vector<SceneDefinition> list;
  list.push_back({std::string(scenes::kLoading), BuildLoadingScene});
  list.push_back({std::string(scenes::kHub1), [] { BuildHubScene(1); }});
  list.push_back({std::string(scenes::kHub2), [] { BuildHubScene(2); }});

  // Human race.
  for (SceneDefinition& scene : HumanRaceScenes())
    list.push_back(std::move(scene));
  // Stairs shooter, fans, crowd, arena brawler, rugby.
  AddStandIns(list, {"chiji", "LXZZ", "Gameplay", "MainMenu"}, kPortrait);
  AddStandIns(list, {"s1", "s2", "s3", "s4", "s5", "s6", "Paudium", "InGame"}, kPortrait);
  // Party collection.
  list.push_back({std::string(scenes::kPartyIntro), BuildIntroScene});
  list.push_back({std::string(scenes::kPartyMenu), BuildMenuScene});
  AddPartyStandIns(list, {"Sumo", "SeaBattle", "Ghost", "Bumpercar", "ColorDash", "BoxGame",
                          "Ninja", "ChikkenGame", "BankGame", "BomberGame", "Soccer"});
  AddPartyStandIns(list, {"SampleScene", "RunMap2", "RunMap3", "RunMap4"});
  for (int i = 1; i <= 8; ++i)
    AddPartyStandIns(list, {"TankMap" + std::to_string(i)});
  AddPartyStandIns(list,
                   {"TankDeathmatch1", "TankDeathmatch2", "TankFlag1", "TankFlag2", "TankFlag3"});
  for (SceneDefinition& race : RaceScenes())
    list.push_back(std::move(race));
  list.push_back({std::string(scenes::kTournament), BuildTournamentScene});
  list.push_back({std::string(scenes::kTournamentVS), BuildTournamentSceneVS});
  return list;
}

void RegisterGames() {
  // Known before any scene asks, so that a window makes them all ahead, off the main thread.
  GameClips::Register();
  RegisterPartyGames();
  RegisterHumanRace();
  RegisterCarRace();
}

}  // namespace sg
