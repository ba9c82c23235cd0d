#pragma once

#include <array>
#include <string>
#include <vector>

#include "party/framework/party_match.h"
#include "party/minigames/tanks/boolet_script.h"
#include "party/minigames/tanks/tank_ai.h"
#include "party/minigames/tanks/tank_core.h"
#include "party/minigames/tanks/tank_script.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// How a tank match is set up from the menu's keys.
struct TankSetUp {
  std::string scene = "TankMap1";
  int playerNumers = 4;  // four idle players unless a test asks otherwise
  int needBot = 0;
  bool tournament = false;
  bool autopilot = false;
};

// The app's build list with a tank scene loaded the way the menu loads it.
class TankFixture : public EngineFixture {
 protected:
  TankFixture();

  // Stores the set-up, loads the scene and runs its first frame.
  void StartMatch(const TankSetUp& setUp = {});
  // Runs until the tanks may act (1.2 s after the start).
  void RunToStart();

  PartyMatch& match();
  GameObject* Tank(std::string_view name);  // an active, not destroyed tank, or null
  GameObject* Tank(int slot);
  TankCore* Core(int slot);
  TankScript* Human(int slot);
  // Every tank object of the scene by name, active or not.
  GameObject* AnyTank(std::string_view name);

  // A shell of `shooter`'s template placed at `at` flying along `degrees`.
  GameObject* FireShellAt(TankCore& shooter, Vec2 at, float degrees);
  // Stops a tank where it is: no spin, no drive (tests place it).
  void Freeze(TankCore& tank, Vec2 at, float degrees);
  void Press(TankScript& tank);
  void Release(TankScript& tank);
  int Count(std::string_view objectName);  // objects of that name alive in the scene
  std::vector<BooletScript*> Projectiles(std::string_view shooter);  // in flight
  int Adverts();
  std::array<int, 4> ResultKeys();  // -1 for a key not stored
};

}  // namespace sg::testing
