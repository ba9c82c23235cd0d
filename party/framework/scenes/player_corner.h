#pragma once

#include <string>

#include "platform/math/vec.h"

namespace sg {

class GameObject;
class Joystick;
class RectTransform;

// A human's corner of the screen (red bottom-left, blue bottom-right, green top-left, yellow
// top-right): the stick ring in the colour, its knob, the keys that drive it and the colour's
// name. It is the slot's `PlayerJoystick`: built inactive, enabled with its human.
struct PlayerCorner {
  GameObject* root = nullptr;
  Joystick* joystick = nullptr;  // reads the drag, the player's keys and gamepad
  RectTransform* knob = nullptr;
  Vec2 inward;       // from the screen's corner towards its centre: (±1, ±1)
  std::string name;  // the colour's name, "红 · Red"
};

PlayerCorner BuildPlayerCorner(GameObject* canvas, int slot);

}  // namespace sg
