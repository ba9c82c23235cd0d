#pragma once

#include <array>
#include <vector>

namespace sg {

class GameObject;
class SpawnDoor;
struct TankArena;

namespace tank_scene {

enum class TankMode;

// What the scene builders wire into the controllers.
struct BuiltArena {
  GameObject* root = nullptr;
  std::array<GameObject*, 2> planeStarts{};
  std::vector<GameObject*> spawns;  // one per start, turned to its facing
  std::vector<GameObject*> lights;  // a spawn light per start, hidden
  std::vector<SpawnDoor*> doors;    // capture the flag: a door per start
  std::array<GameObject*, 2> flags{};
};

// Lays out `arena` for `mode`: floor, outer and inner walls, crates, turrets and pads; the
// plane's entry points, drop zones and exits (tank battle); the flags, bases and doors (capture
// the flag); and a marker with a light at every start.
BuiltArena BuildArena(const TankArena& arena, TankMode mode);

}  // namespace tank_scene
}  // namespace sg
