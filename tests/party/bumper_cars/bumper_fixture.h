#pragma once

#include <array>
#include <vector>

#include "party/framework/party_match.h"
#include "party/minigames/bumper_cars/ball_playerscript.h"
#include "party/minigames/bumper_cars/bumper_car_game_controller.h"
#include "party/minigames/bumper_cars/metal_ball_script.h"
#include "party/support/party_match_fixture.h"

namespace sg::testing {

// How a bumper cars match is set up from the menu's keys.
struct BumperSetUp {
  int playerNumers = 4;  // four idle humans unless a test asks otherwise
  int needBot = 0;
  bool tournament = false;
  bool autopilot = false;
};

// "Bumpercar" loaded the way the menu loads it.
class BumperFixture : public PartyMatchFixture {
 protected:
  // Stores the set-up, loads the scene and runs its first frame (the match starts).
  void StartMatch(const BumperSetUp& setUp = {});
  // Runs until the cars may move and the launcher runs (1.2 s after the start).
  void RunToStart();

  BumperCarGameController& game() { return controller<BumperCarGameController>(); }
  GameObject* Car(int slot) { return Participant(slot); }  // the active car of a colour, or null
  BallPlayerscript* Script(int slot);
  std::vector<MetalBallScript*> Balls();
  // A ball of the launcher's template placed at `position` moving with `velocity`.
  MetalBallScript* PlaceBall(Vec2 position, Vec2 velocity);
  // The ball crosses the side's goal line, as the physics reports it.
  void Score(MetalBallScript& ball, int side);
  GameObject* GoalLine(int side);
  GameObject* Wall(int side);
};

}  // namespace sg::testing
