#pragma once

#include <cstdint>
#include <vector>

#include "party/minigames/car_race/race_participant.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

// A bot car. It follows the track's waypoint loop, steering its front (local right, x) towards
// the current waypoint and pushing along it until faster than 3; two feelers make it swerve
// around other cars. A bot that sits against another car, slower than 1.2, for 2.5 s goes back
// two waypoints and is put there.
class AIcarScript : public RaceParticipant {
 public:
  Ref<GameObject> Path;  // parent of the waypoints
  std::vector<Ref<GameObject>> nodes;
  int curnode = 0;
  float SensorLenght = 0.5f;
  Vec3 frontSensorPos{0.4f, 0, 0};  // along the local right (x) and up (y)
  float FrontSideSensorPosition = 0.2f;
  uint32_t layerMask = 0;  // every layer but "Effector" when left 0
  bool avoiding = false;
  bool IsRestartTimer = false;
  float Restarttimer = 0;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

  // The stuck recovery: two waypoints back, placed there, flash.
  void Recover();

 private:
  void Sensors();
  void ApplySteer();
  void Drive();
  void CheckWaypointDistance();
  Vec2 ToWaypoint() const;
};

}  // namespace sg
