#include "party/minigames/bumper_cars/arenas/bumper_arena.h"

namespace sg {

const std::array<BumperSide, 4>& BumperSides() {
  static const std::array<BumperSide, 4> sides = {{
      {{0, -1}, 0, true},     // red, bottom: the car's x runs to the right
      {{1, 0}, 90, false},    // blue, right: up
      {{-1, 0}, 270, false},  // green, left: down
      {{0, 1}, 180, true},    // yellow, top: to the left
  }};
  return sides;
}

const BumperArena& BumperArenaData() {
  static const BumperArena arena;
  return arena;
}

}  // namespace sg
