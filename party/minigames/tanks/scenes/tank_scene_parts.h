#pragma once

#include <functional>

#include "party/framework/scenes/match_participants.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "party/minigames/tanks/scenes/tank_prefabs.h"

namespace sg {

class TankCore;
struct TankArena;

namespace tank_scene {

struct BuiltArena;

// What every tank scene shares: no gravity, the tank layers, the camera over the arena and
// the music.
MatchScene BuildTankMatchScene(MatchSceneSpec spec, const TankArena& arena);

// Builds the four colours' tanks: a player's tank in each corner (the autopilot drives it with
// the bot's logic) and the bots of slots 1 to 3, each placed on its start. `startOf` gives the
// start index of a colour slot; `configure` sees every tank built.
Participants BuildTanks(MatchScene& scene, const BuiltArena& built, TankMode mode,
                        const std::function<int(int slot)>& startOf,
                        const std::function<void(TankCore&)>& configure = {});

// Puts a tank on a start marker, facing its way.
void PlaceOnStart(GameObject& tank, const GameObject& start);

}  // namespace tank_scene
}  // namespace sg
