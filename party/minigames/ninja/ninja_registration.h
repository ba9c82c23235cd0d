#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The ninja's catalogue row: its one scene "Ninja", built.
MiniGameInfo NinjaRow();
void RegisterNinja();

}  // namespace sg
