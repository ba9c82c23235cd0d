#pragma once

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// Color dash's catalogue row (built, its one scene "ColorDash") and its registration.
MiniGameInfo ColorDashRow();
void RegisterColorDash();

}  // namespace sg
