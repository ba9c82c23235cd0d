#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The tank game's three rows of the mini-game catalogue: the battle (eight arenas), the
// deathmatch (two) and capture the flag (three).
MiniGameInfo TankBattleRow();
MiniGameInfo TankDeathmatchRow();
MiniGameInfo TankFlagRow();
void RegisterTanks();

}  // namespace sg
