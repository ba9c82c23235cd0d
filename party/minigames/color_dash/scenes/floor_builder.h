#pragma once

#include <vector>

namespace sg {

class GameObject;
struct ColorFloor;

namespace color_scene {

struct BuiltFloor {
  GameObject* root = nullptr;
  std::vector<GameObject*> spawnPoints;  // "Spawn1", "Spawn2", ... in `ColorFloor` order
};

// The floor: a checker of tiles (triggers tagged "ColorBlock", named "Tile" until painted), the
// solid border ("Wall"), a faint mark under every box spawn point and a ring on every start.
BuiltFloor BuildFloor(const ColorFloor& floor);

}  // namespace color_scene
}  // namespace sg
