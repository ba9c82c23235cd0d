#pragma once

namespace sg {

class GameObject;

namespace bomber_scene {

inline constexpr float kWallThickness = 0.4f;

// The floor (a checker of tiles, so a group's pattern reads against it), the four walls that keep
// the bombers on it and a start pad in each colour under its slot's start tile.
GameObject* BuildArena();

}  // namespace bomber_scene
}  // namespace sg
