#pragma once

#include <string>

#include "party/framework/party_match.h"
#include "party/minigames/sea_battle/sea_battle_controller.h"
#include "party/minigames/sea_battle/sea_battle_player.h"
#include "party/minigames/sea_battle/shark_script.h"
#include "support/engine_fixture.h"

namespace sg::testing {

struct SeaSetUp {
  int playerNumers = 4;  // four humans: nobody fires unless the test says so
  int needBot = 0;
  bool tournament = false;
  bool ships = false;  // leave the launchers running
};

// The app's build list with "SeaBattle" loaded the way the menu loads it.
class SeaBattleFixture : public EngineFixture {
 protected:
  SeaBattleFixture();
  void SetUp() override;

  // Stores the set-up, loads "SeaBattle" and runs its first frame. Unless asked for, the
  // launchers send no ships, so a test places its own.
  void StartSeaBattle(const SeaSetUp& setUp = {});
  void RunToStart();  // the cannons may act from 1.2 s
  void Step();        // frames until the next physics step has run

  PartyMatch& match();
  SeaBattleController& game();
  SeaBattlePlayer& Cannon(int slot);
  // A ship of a colour slot at `at`, heading `degrees`, standing still unless `sailing`.
  SharkScript& PlaceShip(int slot, Vec2 at, float degrees = 0, bool sailing = false);
  // A ball of the cannon of `slot` (named after its colour) at `at`, flying along `degrees`.
  GameObject& Fire(int slot, Vec2 at, float degrees);
  // Objects of the scene, by name prefix, that are not being removed.
  int Count(const std::string& prefix);
};

}  // namespace sg::testing
