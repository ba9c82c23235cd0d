#pragma once

#include <string>
#include <vector>

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The games the random tournament may draw: the built four-colour mini-games, or, while fewer
// than `count` of them are built, every four-colour mini-game (the others play through their
// stand-in scenes, which can always go on to the table).
std::vector<MiniGame> RandomSeriesPool(int count);

// `count` different mini-games from the pool, in drawn order, each as one of its scenes drawn at
// random (a track of the car race, a map of the tank battle...). Uses the app's generator.
std::vector<std::string> DrawRandomSeries(int count);

}  // namespace sg
