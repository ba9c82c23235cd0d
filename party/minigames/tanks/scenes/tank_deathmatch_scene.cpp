/*
 * Sets up a deathmatch: the rules go into the spec before the scene is built from it, then a
 * controller on the camera receives the arena's start markers, lights and kill labels, and the
 * tanks are placed last, on those same markers.
 */
#include "party/framework/party_match.h"
#include "party/minigames/tanks/arenas/tank_arena.h"
#include "party/minigames/tanks/scenes/arena_builder.h"
#include "party/minigames/tanks/scenes/tank_hud.h"
#include "party/minigames/tanks/scenes/tank_scene_parts.h"
#include "party/minigames/tanks/scenes/tank_scenes.h"
#include "party/minigames/tanks/tank_deathmatch_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

using namespace tank_scene;

void BuildTankDeathmatchScene(const TankArena& arena) {
  MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kTankDeathmatch);
  spec.rules.matchLength = 120;
  spec.rules.neverInTournament = true;
  MatchScene scene = BuildTankMatchScene(spec, arena);
  auto* game = scene.camera->AddComponent<TankDeathmatchController>();
  game->match = scene.match;
  const BuiltArena built = BuildArena(arena, TankMode::kDeathmatch);
  // Only spawns is tested, so lights needs an entry for each start used; with three starts, slot 3
  // gets neither marker nor label.
  for (size_t slot = 0; slot < 4 && slot < built.spawns.size(); ++slot) {
    game->SpawnTransform[slot] = built.spawns[slot];
    game->LightAnimation[slot] = built.lights[slot];
    game->ColorText[slot] = AddKillLabel(scene.canvas, int(slot));
  }
  // The kill counts take the rule's place beside the title.
  AddTitle(scene.canvas, "坦克死斗", "Deathmatch", "", "");
  AddClock(scene.canvas, *scene.match);
  // Slot 2 starts on spawns[2], the marker its SpawnTransform[2] holds.
  BuildTanks(scene, built, TankMode::kDeathmatch, [](int slot) { return slot; });
}

}  // namespace sg
