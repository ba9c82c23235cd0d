#pragma once

#include <array>

#include "party/framework/party_match.h"
#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/boxplayer.h"
#include "support/engine_fixture.h"

namespace sg::testing {

struct BoxSetUp {
  int playerNumers = 4;  // four humans: nobody punches unless the test says so
  int needBot = 0;
  bool tournament = false;
};

// The app's build list with "BoxGame" loaded the way the menu loads it.
class BoxGameFixture : public EngineFixture {
 protected:
  BoxGameFixture();
  void SetUp() override;

  // Stores the set-up, loads "BoxGame" and runs its first frame.
  void StartBoxGame(const BoxSetUp& setUp = {});
  // Runs until the match has started (the box opens at 1.2 s).
  void RunToStart();

  PartyMatch& match();
  BoxGameController& box();
  Boxplayer& Character(int slot);
  // The face the box shows (index into `Img`), -1 when none; fails when several show.
  int ShownFace();
  bool LampLit(int slot);
  std::array<bool, 4> Banners();
  bool TieShown();
  std::array<int, 4> ResultKeys();  // -1 for a key not stored
};

}  // namespace sg::testing
