#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The bumper cars' row of the mini-game catalogue, with its one scene.
MiniGameInfo BumperCarsRow();
void RegisterBumperCars();

}  // namespace sg
