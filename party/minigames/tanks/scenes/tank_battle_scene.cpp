/*
 * Chooses a scene by the name's prefix and, for the tank battle, assembles it. The arena has to be
 * built before the controller is given its plane start points, and before BuildTanks, which is
 * handed the result. A name without an arena leaves nothing built.
 */
#include "common/theme.h"
#include "party/framework/party_match.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/scenes/arena_builder.h"
#include "party/minigames/tanks/scenes/tank_hud.h"
#include "party/minigames/tanks/scenes/tank_prefabs.h"
#include "party/minigames/tanks/scenes/tank_scene_parts.h"
#include "party/minigames/tanks/scenes/tank_scenes.h"
#include "party/minigames/tanks/tank_game_controller.h"
#include "platform/core/game_object.h"

namespace sg {

using namespace tank_scene;

void BuildTankScene(const std::string& scene) {
  const TankArena* arena = FindTankArena(scene);
  if (arena == nullptr)
    return;
  // Searching with rfind from position 0 can only match at the front, so this is a prefix test; a
  // name with neither prefix falls through to the battle.
  if (scene.rfind("TankDeathmatch", 0) == 0)
    BuildTankDeathmatchScene(*arena);
  else if (scene.rfind("TankFlag", 0) == 0)
    BuildTankFlagScene(*arena);
  else
    BuildTankBattleScene(*arena);
}

void BuildTankBattleScene(const TankArena& arena) {
  MatchScene scene = BuildTankMatchScene(MatchSceneSpec::ForGame(MiniGame::kTankBattle), arena);
  auto* game = scene.camera->AddComponent<TankGameController>();
  game->match = scene.match;
  const BuiltArena built = BuildArena(arena, TankMode::kBattle);
  game->Plane = PlanePrefab();
  game->PlaneStartPos = {built.planeStarts[0], built.planeStarts[1]};
  AddTitle(scene.canvas, "坦克大战", "Tanks", "松开转圈 · 按住前进\n每按一次开火",
           "Release to spin · hold to drive\nevery press fires");
  BuildTanks(scene, built, TankMode::kBattle, [](int slot) { return slot; });
}

}  // namespace sg
