#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The ghost game's catalogue row (built, its one scene "Ghost") and its registration.
MiniGameInfo GhostRow();
void RegisterGhost();

}  // namespace sg
