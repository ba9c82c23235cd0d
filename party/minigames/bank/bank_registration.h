#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The bank's catalogue row ("BankGame", built) and its registration.
MiniGameInfo BankRow();
void RegisterBank();

}  // namespace sg
