#pragma once

#include <vector>

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The mini-games whose scenes are real, not stand-ins: the catalogue rows marked built. A game's
// registration marks its row (PartyMiniGames::Register with `built` set); tests of the
// tournament draws mark and clear rows here. Tournaments that draw games at random draw from
// these (see DrawRandomSeries).
class BuiltMiniGames {
 public:
  static void Register(MiniGame game);  // registering twice changes nothing
  static bool IsBuilt(MiniGame game);
  // In catalogue order.
  static std::vector<MiniGame> All();
  // Marks every row not built, its scenes untouched (tests).
  static void Clear();
};

}  // namespace sg
