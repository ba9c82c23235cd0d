#pragma once

#include <string>

namespace sg {

class GameObject;
class Text;

namespace race_scene {

// A human's corner of the screen (red bottom-left, blue bottom-right, green top-left, yellow
// top-right): the stick ring with the keys that drive it (a PlayerStick for that player) and the
// car's lap label "0/3". It is the slot's `PlayerJoystick`: built inactive, enabled with its
// human.
struct PlayerCorner {
  GameObject* joystick = nullptr;
  Text* laps = nullptr;
  Text* place = nullptr;  // "1st".."4th", under the lap label
};
PlayerCorner BuildPlayerCorner(GameObject* canvas, int slot);
// The track's name and the mode at the top of the screen, with the race clock under them;
// returns the band (for the HUD-safe framing) and the clock label.
struct RaceTitle {
  GameObject* band = nullptr;
  Text* clock = nullptr;
};
RaceTitle BuildRaceTitle(GameObject* canvas, const std::string& title, bool elimination);

}  // namespace race_scene
}  // namespace sg
