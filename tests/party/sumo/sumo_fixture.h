#pragma once

#include <array>
#include <string>

#include "party/framework/party_match.h"
#include "party/minigames/sumo/sumo_game_controller.h"
#include "party/minigames/sumo/sumo_player.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// How a sumo match is set up from the menu's keys.
struct SumoSetUp {
  int playerNumers = 1;
  int needBot = 0;
  bool tournament = false;
  bool autopilot = false;  // human wrestlers driven by the bot logic
};

// The app's build list with "Sumo" loaded the way the menu loads it.
class SumoFixture : public EngineFixture {
 protected:
  SumoFixture();
  void SetUp() override;

  // Stores the set-up, loads "Sumo" and runs its first frame (the match starts).
  void StartSumo(const SumoSetUp& setUp = {});
  // Runs until the wrestlers may act (1.2 s after the start).
  void RunToStart();

  PartyMatch& match();
  SumoGameController& game();
  // The wrestler of a colour still in the scene, or null.
  SumoPlayer* Wrestler(int slot);
  // Puts a wrestler at `where`, still, facing `degrees`.
  void Place(int slot, Vec2 where, float degrees = 0);
  // The wrestler is put in the water: the next physics step takes it off the platform.
  void PushIntoWater(int slot);
  // Frames until the next physics step has run (at 60 frames a second and a 0.02 s step, one
  // or two frames).
  void Step();
  int Splashes();
  std::array<bool, 4> Banners();
  bool TieShown();
  std::array<int, 4> ResultKeys();  // -1 for a key not stored
};

}  // namespace sg::testing
