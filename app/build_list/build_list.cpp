#include "app/build_list/build_list.h"

#include <string>

#include "common/sounds/game_clips.h"
#include "games/arena_brawler/arena_brawler_game.h"
#include "games/crowd/crowd_game.h"
#include "games/fans/fans_game.h"
#include "games/human_race/human_race_game.h"
#include "games/rugby/rugby_game.h"
#include "games/stairs_shooter/stairs_shooter_game.h"
#include "party/framework/party_registration.h"
#include "party/framework/scenes/intro_scene.h"
#include "party/framework/scenes/menu_scene.h"
#include "party/framework/scenes/party_stand_in.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/scenes/tournament_table_scene.h"
#include "party/minigames/bank/bank_registration.h"
#include "party/minigames/bomber/bomber_registration.h"
#include "party/minigames/box_game/box_game_registration.h"
#include "party/minigames/bumper_cars/bumper_cars_registration.h"
#include "party/minigames/car_race/car_race_registration.h"
#include "party/minigames/chicken_crossing/chicken_crossing_registration.h"
#include "party/minigames/color_dash/color_dash_registration.h"
#include "party/minigames/ghost/ghost_registration.h"
#include "party/minigames/ninja/ninja_registration.h"
#include "party/minigames/sea_battle/sea_battle_registration.h"
#include "party/minigames/soccer/soccer_registration.h"
#include "party/minigames/stickman_run/stickman_run_registration.h"
#include "party/minigames/sumo/sumo_registration.h"
#include "party/minigames/tanks/tank_registration.h"
#include "shell/scene_names.h"
#include "shell/scenes/shell_scenes.h"

namespace sg {

namespace {

// Every map of every party mini-game, in catalogue order: built maps as their game builds them,
// the others as stand-ins.
void AddPartyMiniGames(std::vector<SceneDefinition>& list) {
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    for (const MiniGameMap& map : game.maps) {
      if (game.built && map.build)
        list.push_back({map.scene, map.build});
      else
        list.push_back(PartyStandInScene(game, map.scene));
    }
  }
}

}  // namespace

// Runs twice when an engine is made with AppBuildList and RegisterGames follows, so each
// registration here must bear being repeated.
void RegisterPartyMiniGames() {
  RegisterCarRace();
  RegisterSumo();
  RegisterBumperCars();
  RegisterBomber();
  RegisterSoccer();
  RegisterChickenCrossing();
  RegisterBank();
  RegisterBoxGame();
  RegisterSeaBattle();
  RegisterColorDash();
  RegisterGhost();
  RegisterStickmanRun();
  RegisterNinja();
  RegisterTanks();
}

std::vector<SceneDefinition> AppBuildList() {
  // Has to come first: AppScenes reads the catalogue as it is at the call, and rows filled
  // afterwards would not change the list already returned.
  RegisterPartyMiniGames();
  return AppScenes();
}

std::vector<SceneDefinition> AppScenes() {
  std::vector<SceneDefinition> list;
  // Keep this first: a launch loads index 0 and reaches the hub from there.
  list.push_back({std::string(scenes::kLoading), BuildLoadingScene});
  // Both hubs share one builder; the lambda fixes its number, as a scene's builder is called
  // without arguments.
  list.push_back({std::string(scenes::kHub1), [] { BuildHubScene(1); }});
  list.push_back({std::string(scenes::kHub2), [] { BuildHubScene(2); }});

  // Human race.
  for (SceneDefinition& scene : HumanRaceScenes())
    list.push_back(std::move(scene));
  // Stairs shooter.
  for (SceneDefinition& scene : StairsShooterScenes())
    list.push_back(std::move(scene));
  // Fans.
  for (SceneDefinition& scene : FansScenes())
    list.push_back(std::move(scene));
  // Crowd.
  for (SceneDefinition& scene : CrowdScenes())
    list.push_back(std::move(scene));
  // Arena brawler.
  for (SceneDefinition& scene : ArenaBrawlerScenes())
    list.push_back(std::move(scene));
  // Rugby.
  for (SceneDefinition& scene : RugbyScenes())
    list.push_back(std::move(scene));
  // Party collection.
  list.push_back({std::string(scenes::kPartyIntro), BuildIntroScene});
  list.push_back({std::string(scenes::kPartyMenu), BuildMenuScene});
  // The number of entries added here follows the catalogue, so one more map moves both tournament
  // scenes up by one. Find them by name, not by a fixed index.
  AddPartyMiniGames(list);
  list.push_back({std::string(scenes::kTournament), BuildTournamentScene});
  list.push_back({std::string(scenes::kTournamentVS), BuildTournamentSceneVS});
  return list;
}

void RegisterGames() {
  // Known before any scene asks, so that a window makes them all ahead, off the main thread.
  GameClips::Register();
  RegisterPartyGames();
  RegisterHumanRace();
  RegisterStairsShooter();
  RegisterFans();
  RegisterCrowd();
  RegisterArenaBrawler();
  RegisterRugby();
  RegisterPartyMiniGames();
}

}  // namespace sg
