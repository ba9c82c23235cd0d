#pragma once

#include <array>
#include <string>

#include "party/framework/party_match.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// How a party match is set up from the menu's keys.
struct MatchSetUp {
  int playerNumers = 1;
  int needBot = 0;
  bool tournament = false;
  bool autopilot = false;  // human participants driven by the bot logic
};

// The app's build list, with a mini-game's scene loaded the way the menu loads it, and what
// every mini-game's tests read of its match.
class PartyMatchFixture : public EngineFixture {
 protected:
  PartyMatchFixture();

  // Stores the set-up, loads `scene` and runs its first frame (the match starts).
  void StartMatch(const std::string& scene, const MatchSetUp& setUp);

  PartyMatch& match();
  // The game's controller on "Main Camera".
  template <typename T>
  T& controller() {
    return *MainCamera()->GetComponent<T>();
  }
  // The participant of a colour still in the scene (not destroyed, active), or null.
  GameObject* Participant(int slot);
  // Frames until the next physics step has run.
  void Step();
  std::array<bool, 4> Banners();  // the winner banners shown
  bool TieShown();
  std::array<int, 4> ResultKeys();  // the tournament keys; -1 for a key not stored
  int Adverts();                    // interstitials asked of the host

 private:
  static GameObject* MainCamera();
};

}  // namespace sg::testing
