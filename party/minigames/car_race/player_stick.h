#pragma once

#include "party/minigames/car_race/car_stick.h"
#include "platform/core/ref.h"

namespace sg {

class RectTransform;

// One human's stick: the on-screen stick of its corner dragged by touch or mouse, plus the
// keyboard set, gamepad and script axes of player `player` (0..3), which is the car's colour slot.
// It sits on the human's joystick object, so it is enabled with its car; `knob`, when set, follows
// the stick inside its ring.
class PlayerStick : public CarStick {
 public:
  int player = 0;
  Ref<RectTransform> knob;
  float knobTravel = 40;  // reference units from the centre at full deflection

  Vec2 Axes() const override;
  void Update() override;
};

}  // namespace sg
