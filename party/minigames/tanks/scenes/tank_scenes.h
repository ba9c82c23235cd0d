#pragma once

#include <string>

namespace sg {

struct TankArena;

// Builds a tank scene by its name: a battle arena ("TankMap1".."TankMap8"), a deathmatch arena
// ("TankDeathmatch1", "TankDeathmatch2") or a flag arena ("TankFlag1".."TankFlag3"). An unknown
// name builds nothing.
void BuildTankScene(const std::string& scene);
void BuildTankBattleScene(const TankArena& arena);
void BuildTankDeathmatchScene(const TankArena& arena);
void BuildTankFlagScene(const TankArena& arena);

}  // namespace sg
