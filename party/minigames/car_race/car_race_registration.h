#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The car race's catalogue row: its six tracks with their builders, its menu tile and panel.
MiniGameInfo CarRaceRow();
// Start-up registration of the car race: its row joins the catalogue as built, so the build
// list holds its tracks and tournaments draw it.
void RegisterCarRace();

}  // namespace sg
