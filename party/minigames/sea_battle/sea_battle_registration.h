#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The sea battle's catalogue row: its one scene "SeaBattle" with its builder, its menu tile.
MiniGameInfo SeaBattleRow();
// Start-up registration of the sea battle: its row joins the catalogue as built.
void RegisterSeaBattle();

}  // namespace sg
