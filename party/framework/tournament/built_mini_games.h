#pragma once

#include <vector>

#include "party/framework/tournament/party_mini_games.h"

namespace sg {

// The mini-games whose scenes are real, not stand-ins. A mini-game registers itself from its
// start-up registration (called by the app's RegisterGames) once its scenes are in the build
// list:
//
//   void RegisterCarRace() { BuiltMiniGames::Register(MiniGame::kCarRace); }
//
// Tournaments that draw games at random draw from these (see DrawRandomSeries).
class BuiltMiniGames {
 public:
  static void Register(MiniGame game);  // registering twice changes nothing
  static bool IsBuilt(MiniGame game);
  // In catalogue order.
  static std::vector<MiniGame> All();
  // Forgets every registration (tests).
  static void Clear();
};

}  // namespace sg
