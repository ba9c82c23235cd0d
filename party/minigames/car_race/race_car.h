#pragma once

#include <string>

#include "party/minigames/car_race/race_participant.h"
#include "platform/core/ref.h"

namespace sg {

class CarStick;
class Text;

// A human car. The stick pushes it in the stick's direction (world axes) until it is faster than
// 3, and the car turns to face that direction. A released stick holds the heading: the car rolls
// on with its rotation frozen. The car's front is its local up (y).
class RaceCar : public RaceParticipant {
 public:
  Ref<Text> LapsText;  // "0/3" ...
  // Names of this car's joystick axes, for the on-screen joystick.
  std::string HorizontalAxys;
  std::string VertivcalAxys;
  Ref<CarStick> stick;  // the player's controls, or the autopilot

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  Vec2 Axes() const;

 protected:
  void ShowLaps() override;
};

}  // namespace sg
