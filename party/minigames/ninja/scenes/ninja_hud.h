#pragma once

#include <array>

namespace sg {
class GameObject;
class Text;
}  // namespace sg

namespace sg::ninja_scene {

struct NinjaHud {
  std::array<GameObject*, 4> healthLines{};  // per slot: the bar with its frame (`HealthLine`)
  std::array<GameObject*, 4> healthBars{};   // the fill, scaled along x (`HealthBar`)
  Text* clock = nullptr;
};

// The band above the room: one health bar per colour, red and green on the left of the clock,
// blue and yellow on its right (each on the side of its corner), all hidden until the match
// enables the colours taking part.
NinjaHud BuildHud(GameObject* canvas);

}  // namespace sg::ninja_scene
