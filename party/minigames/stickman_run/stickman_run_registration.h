#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The stickman run's catalogue row: its four courses with their builders, its tile and panel.
MiniGameInfo StickmanRunRow();
// Start-up registration of the stickman run: its row joins the catalogue as built, so the build
// list holds its courses and tournaments draw it.
void RegisterStickmanRun();

}  // namespace sg
