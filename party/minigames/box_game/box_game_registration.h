#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The button box's catalogue row: its one scene "BoxGame" with its builder, its menu tile.
MiniGameInfo BoxGameRow();
// Start-up registration of the button box: its row joins the catalogue as built.
void RegisterBoxGame();

}  // namespace sg
