#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// Sumo's catalogue row: its one scene "Sumo" with its builder, its menu tile.
MiniGameInfo SumoRow();
// Start-up registration of sumo: its row joins the catalogue as built.
void RegisterSumo();

}  // namespace sg
