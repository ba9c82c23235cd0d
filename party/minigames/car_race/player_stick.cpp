#include "party/minigames/car_race/player_stick.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace sg {

Vec2 PlayerStick::Axes() const {
  // The on-screen stick, when the corner has one, already adds the player's keys and gamepad.
  if (const auto* onScreen = gameObject().GetComponent<Joystick>())
    return onScreen->Direction();
  return Input::PlayerAxes(player);
}

void PlayerStick::Update() {
  if (knob)
    knob->anchoredPosition = Axes() * knobTravel;
}

}  // namespace sg
