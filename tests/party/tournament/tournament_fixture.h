#pragma once

#include <string>

#include "app/build_list/build_list.h"
#include "party/framework/tournament/built_mini_games.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The app's own scenes, opened one at a time, with the clock read from the moment a scene was
// built. No mini-game is registered as built unless a test says so.
class TournamentFixture : public EngineFixture {
 protected:
  TournamentFixture() : EngineFixture(AppBuildList()) { BuiltMiniGames::Clear(); }
  ~TournamentFixture() override { BuiltMiniGames::Clear(); }

  void Open(const std::string& scene) {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    RestartClock();
  }
  // Counts from now on (a panel shown, a button pressed).
  void RestartClock() { opened_ = Time::timeAsDouble(); }
  // Runs frames until `seconds` have passed since the scene was opened.
  void RunUntil(double seconds) {
    while (Time::timeAsDouble() - opened_ < seconds - 1e-6)
      Frame();
  }
  double SinceOpen() const { return Time::timeAsDouble() - opened_; }
  std::string scene() { return engine().activeSceneName(); }

 private:
  double opened_ = 0;
};

}  // namespace sg::testing
