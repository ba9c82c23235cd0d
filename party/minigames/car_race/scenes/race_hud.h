#pragma once

#include <string>

namespace sg {

class GameObject;
class Text;
struct PlayerCorner;

namespace race_scene {

// The car's lap label "0/3" in its player's corner, beside the stick.
Text* AddLapsLabel(const PlayerCorner& corner, int slot);
// The car's live place ("1st".."4th") under its lap label.
Text* AddPlaceLabel(const PlayerCorner& corner, int slot);
// The track's name and the mode at the top of the screen, with the race clock under them;
// returns the band (for the HUD-safe framing) and the clock label.
struct RaceTitle {
  GameObject* band = nullptr;
  Text* clock = nullptr;
};
RaceTitle BuildRaceTitle(GameObject* canvas, const std::string& title, bool elimination);

}  // namespace race_scene
}  // namespace sg
