#pragma once

#include <array>
#include <string>

#include "party/minigames/soccer/ball_script.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "party/minigames/soccer/soccer_player.h"
#include "party/support/party_match_fixture.h"

namespace sg::testing {

// "Soccer" loaded the way the menu loads it.
class SoccerFixture : public PartyMatchFixture {
 protected:
  // Stores the set-up, loads "Soccer" and runs its first frame.
  void StartSoccer(int playerNumers, bool tournament = false, bool autopilot = false);
  void RunToKickOff() { RunSeconds(1.25); }

  SoccerGameController& game() { return controller<SoccerGameController>(); }
  BallScript& ball();
  GameObject* Footballer(int slot) { return Participant(slot); }  // the active one, or null
  // The ball enters a goal mouth ("RedTeam" or "BlueTeam"), as the physics reports it.
  void BallInto(const std::string& mouth);
};

}  // namespace sg::testing
