#include "party/minigames/car_race/player_stick.h"

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace sg {

Vec2 PlayerStick::Axes() const {
  return Input::PlayerAxes(player);
}

void PlayerStick::Update() {
  if (knob)
    knob->anchoredPosition = Axes() * knobTravel;
}

}  // namespace sg
