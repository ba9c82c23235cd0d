#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// Soccer's catalogue row (its one scene "Soccer" with its builder) and its registration.
MiniGameInfo SoccerRow();
void RegisterSoccer();

}  // namespace sg
