#include "party/minigames/sumo/arenas/sumo_arena.h"

namespace sg {

const SumoArena& SumoArenaTable() {
  static const SumoArena arena = [] {
    SumoArena a;
    a.platformRadius = 5;
    // On the diagonals, 3.2 from the centre: red bottom-left, blue bottom-right, green top-left,
    // yellow top-right, like the players' corners of the screen. Each starts facing the centre.
    constexpr float d = 2.26f;  // 3.2 / sqrt(2)
    a.starts = {Vec2{-d, -d}, Vec2{d, -d}, Vec2{-d, d}, Vec2{d, d}};
    a.startHeadings = {-45, 45, -135, 135};
    // One block in the middle and one on each axis, half-way out: between every two neighbours
    // and in front of every wrestler alike.
    a.hazards = {{0, 0}, {0, 2.6f}, {2.6f, 0}, {0, -2.6f}, {-2.6f, 0}};
    a.hazardRadius = 0.38f;
    return a;
  }();
  return arena;
}

const WrestlerTuning& SumoWrestlerTuning() {
  static const WrestlerTuning tuning;
  return tuning;
}

}  // namespace sg
