#pragma once

#include <vector>

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The catalogue rows of the mini-games that are not built yet: names, maps, kind and table, no
// scene builders. Building a game means moving its row from here into the game's own
// registration (see the car race's car_race_registration.cpp).
std::vector<MiniGameInfo> MiniGameStandIns();

}  // namespace sg
