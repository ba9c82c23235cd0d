#pragma once

#include <array>
#include <string>
#include <vector>

#include "party/framework/party_match.h"
#include "party/minigames/car_race/ai_car_script.h"
#include "party/minigames/car_race/race_car.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "party/minigames/car_race/tracks/track_data.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// How a race is set up from the menu's keys.
struct RaceSetUp {
  int playerNumers = 1;
  int needBot = 0;
  int gameMode = 0;
  bool tournament = false;
  bool autopilot = true;  // human cars driven by the bot logic
};

// The app's build list with a race scene loaded the way the menu loads it.
class RaceFixture : public EngineFixture {
 protected:
  RaceFixture();
  void SetUp() override;

  // Stores the set-up, loads `scene` and runs its first frame (the match starts).
  void StartRace(const std::string& scene, const RaceSetUp& setUp = {});
  // Runs until the cars may move (1.2 s after the start).
  void RunToGreenLight();

  PartyMatch& match();
  RaceGameController& race();
  // The active car of a colour ("PlayerRed"...), or null.
  GameObject* Car(int slot);
  RaceParticipant* Participant(int slot);
  RaceCar* Human(int slot);
  AIcarScript* Bot(int slot);
  // The car passes the named track trigger ("Track1", "Track2", "Track3", "Finish", "SpeedUp1"),
  // as the physics reports it when the car drives through.
  void Cross(int slot, const std::string& trigger);
  // The four crossings of a lap, in order.
  void CompleteLap(int slot);
  int Adverts();
  std::array<bool, 4> Banners();
  std::array<int, 4> ResultKeys();  // -1 for a key not stored
};

}  // namespace sg::testing
