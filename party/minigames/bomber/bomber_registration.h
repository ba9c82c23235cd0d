#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The bomber's catalogue row: its one scene "BomberGame", built.
MiniGameInfo BomberRow();
void RegisterBomber();

}  // namespace sg
