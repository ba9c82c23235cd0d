#pragma once

#include <vector>

namespace sg {

class CarSpawner;
class GameObject;
struct StreetLayout;

namespace street_scene {

struct BuiltStreet {
  GameObject* root = nullptr;         // "Street"
  std::vector<CarSpawner*> spawners;  // one per lane, bottom to top
};

// The street of `layout`: grass, the yard in the middle, the roads with their kerbs and lane
// lines running off both sides of the screen, the walls round the play area (they stop walkers,
// never cars) and one car spawner per lane at the lane's entry.
BuiltStreet BuildStreet(const StreetLayout& layout);

}  // namespace street_scene
}  // namespace sg
