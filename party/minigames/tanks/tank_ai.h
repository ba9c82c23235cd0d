#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "party/minigames/tanks/tank_core.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

// A bot's tank: the same tank with a virtual button. It presses after a random wait, drives for
// a random time, releases and waits again; three rays from its centre (left, right, ahead) make
// it stop short of walls, drive towards open space 4.8 to 8.5 units away, stop and turn when an
// enemy shows at its side (stand mode, at most 4 s), and fire and charge once the enemy is ahead.
// A bot's press never looks at its store: with none left it still fires, and its count goes below
// zero and climbs back at the reload rate.
//
// In capture the flag a bot also heads for its goal: while spinning freely, once it faces the
// enemy's flag (or its own base while it carries the flag) with the way clear, it presses and
// drives there. Without that the random cycle alone finds a flag only by chance.
class TankAI : public TankCore {
 public:
  TankAI();

  static constexpr float kStandSeconds = 4;
  static constexpr float kFireAfter = 0.5f;  // a press fires only after this long off the gas
  static constexpr float kStopDistance = 1.0f;
  static constexpr float kOpenNear = 4.8f, kOpenFar = 8.5f;
  static constexpr float kAimDegrees = 20;  // how straight a flag bot must face its goal

  bool IsNiidUI = true;
  std::string PlayerTag;
  std::string MyTag;
  float AImoveTime = 0;
  float WaitTime = 0;
  bool IsButtonUp = true;
  bool CanMove = true;
  bool IsStand = false;
  float StandWaitTimer = kStandSeconds;
  uint32_t layerMask = 0;
  // Capture the flag: points on the ways round the arena's walls, for a goal out of sight.
  std::vector<Vec2> Waypoints;
  static constexpr float kWaypointReached = 1.2f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void PlayerButton();
  void ButtonUp();
  void Sensors();

 protected:
  void OnTankStart() override;
  void OnRespawn() override;

 private:
  void PressAndRelease(float dt);
  void Release();
  // Drives towards the goal when the bot faces it with the way clear; true when it does.
  bool HeadForGoal(float aheadDistance);
  GameObject* Goal();
  // Where the bot heads next: its goal when in sight, else the best way point in sight.
  bool NextStop(Vec2& stop);
  static bool ClearLine(Vec2 from, Vec2 to);

  static constexpr float kStopRefresh = 0.1f;
  bool hasStop_ = false;  // a flag bot knows where to go next
  Vec2 stop_;
  float stopAge_ = 0;
  Ref<GameObject> enemyFlag_;
  Ref<GameObject> ownBase_;
};

}  // namespace sg
