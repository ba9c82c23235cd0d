#pragma once

#include <cstdint>
#include <vector>

#include "party/minigames/car_race/car_stick.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class RaceCar;

// The stick of a human car under --autopilot: the bots' driving (waypoint loop, feelers, stuck
// recovery) turned into stick axes, so the human car's own physics, laps and sounds run exactly
// as with a player. It sits on the car next to its RaceCar.
class AutopilotStick : public CarStick {
 public:
  Ref<GameObject> Path;
  Ref<RaceCar> car;
  std::vector<Ref<GameObject>> nodes;
  int curnode = 0;
  uint32_t layerMask = 0;  // every layer but "Effector" when left 0
  bool IsRestartTimer = false;
  float Restarttimer = 0;

  Vec2 Axes() const override { return axes_; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 private:
  Vec2 axes_;
};

}  // namespace sg
