#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The chicken crossing's catalogue row ("ChikkenGame", built) and its registration.
MiniGameInfo ChickenCrossingRow();
void RegisterChickenCrossing();

}  // namespace sg
