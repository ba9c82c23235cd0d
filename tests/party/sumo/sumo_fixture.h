#pragma once

#include <array>
#include <string>

#include "party/minigames/sumo/sumo_game_controller.h"
#include "party/minigames/sumo/sumo_player.h"
#include "party/support/party_match_fixture.h"

namespace sg::testing {

using SumoSetUp = MatchSetUp;

// "Sumo" loaded the way the menu loads it.
class SumoFixture : public PartyMatchFixture {
 protected:
  // Stores the set-up, loads "Sumo" and runs its first frame (the match starts).
  void StartSumo(const SumoSetUp& setUp = {});
  // Runs until the wrestlers may act (1.2 s after the start).
  void RunToStart();

  SumoGameController& game() { return controller<SumoGameController>(); }
  // The wrestler of a colour still in the scene, or null.
  SumoPlayer* Wrestler(int slot);
  // Puts a wrestler at `where`, still, facing `degrees`.
  void Place(int slot, Vec2 where, float degrees = 0);
  // The wrestler is put in the water: the next physics step takes it off the platform.
  void PushIntoWater(int slot);
  int Splashes();
};

}  // namespace sg::testing
