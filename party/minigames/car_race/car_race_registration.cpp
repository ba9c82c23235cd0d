#include "party/minigames/car_race/car_race_registration.h"

#include "party/framework/tournament/built_mini_games.h"

namespace sg {

void RegisterCarRace() {
  BuiltMiniGames::Register(MiniGame::kCarRace);
}

}  // namespace sg
