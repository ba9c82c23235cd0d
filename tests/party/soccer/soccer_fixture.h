#pragma once

#include <array>
#include <string>

#include "party/framework/party_match.h"
#include "party/minigames/soccer/ball_script.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "party/minigames/soccer/soccer_player.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The app's build list with "Soccer" loaded the way the menu loads it.
class SoccerFixture : public EngineFixture {
 protected:
  SoccerFixture();

  // Stores the set-up, loads "Soccer" and runs its first frame.
  void StartSoccer(int playerNumers, bool tournament = false, bool autopilot = false);
  void RunToKickOff() { RunSeconds(1.25); }

  PartyMatch& match();
  SoccerGameController& game();
  BallScript& ball();
  GameObject* Footballer(int slot);  // the active footballer of a colour, or null
  // The ball enters a goal mouth ("RedTeam" or "BlueTeam"), as the physics reports it.
  void BallInto(const std::string& mouth);
  std::array<bool, 4> Banners();
  std::array<int, 4> ResultKeys();  // -1 for a key not stored
};

}  // namespace sg::testing
