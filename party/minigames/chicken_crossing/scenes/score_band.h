#pragma once

#include <array>

namespace sg {

class GameObject;
class PartyMatch;
class Text;

namespace street_scene {

struct ScoreBand {
  GameObject* band = nullptr;     // keep the camera's framing clear of it
  std::array<Text*, 4> scores{};  // by colour slot: the controller's `ColorText`
  std::array<GameObject*, 4> chips{};
};

// The band at the top of the screen: the match clock between the colours' score chips (red and
// green on the left, yellow and blue on the right, as their homes lie).
ScoreBand BuildScoreBand(GameObject* canvas, PartyMatch& match);

}  // namespace street_scene
}  // namespace sg
