#pragma once

#include <array>
#include <string>

namespace sg {

class Button;
class GameObject;
class PartyMatch;
class Text;
struct PlayerCorner;

namespace tank_scene {

// A player's corner as a tank's one button: the round button (down drives and fires, up spins
// again) with the key that presses it, and the five shell icons beside it.
struct TankCorner {
  Button* button = nullptr;
  std::array<GameObject*, 5> icons{};
};
TankCorner MakeTankCorner(const PlayerCorner& corner, int slot);

// A colour's kill count in the deathmatch, in the side column next to its corner.
Text* AddKillLabel(GameObject* canvas, int slot);
// The game's name and its one-line rule in the left column, between the corners; timed games
// add their clock in the right column.
void AddTitle(GameObject* canvas, const std::string& chinese, const std::string& english,
              const std::string& ruleChinese, const std::string& ruleEnglish);
void AddClock(GameObject* canvas, PartyMatch& match);

}  // namespace tank_scene
}  // namespace sg
