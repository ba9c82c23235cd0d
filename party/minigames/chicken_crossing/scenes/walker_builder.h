#pragma once

#include "platform/core/prefab.h"
#include "platform/math/vec.h"

namespace sg {

class ChikkenPlayer;
class GameObject;
class Joystick;

namespace street_scene {

struct WalkerSpec {
  int slot = 0;
  Vec2 start;
  GameObject* home = nullptr;  // where a bot takes what it carries
  Prefab carried;              // what a pick-up puts on the carry point
  Joystick* stick = nullptr;   // the human's corner stick; null for a bot
  bool human = true;
  bool bank = false;
  float moveSpeed = 2.6f;
};

// A walker of `spec.slot` under `parent`: a round body in the colour with a white rim and a
// dark beak showing its facing (humans also carry a star), a dynamic body the walls and the other
// walkers stop, the target finder of the bots (the pick-up layer), and its knock-down handler on
// an object of its own beside it, with the flattened figure it shows.
ChikkenPlayer* BuildWalker(GameObject& parent, const WalkerSpec& spec);

}  // namespace street_scene
}  // namespace sg
