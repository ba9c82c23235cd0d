#pragma once

#include <array>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// The sumo arena: a round platform over water, four start spots and the ice blocks. Every
// position is seen from the platform's centre; the table is symmetric under a quarter turn, so
// each colour starts as far from the water, the blocks and its rivals as every other.
struct SumoArena {
  float platformRadius = 0;  // what the players see; a wrestler falls once its centre is past it
  // Start spots in slot order (red, blue, green, yellow), each towards its player's corner, and
  // the heading each wrestler starts facing (degrees, 0 = facing up the screen).
  std::array<Vec2, 4> starts{};
  std::array<float, 4> startHeadings{};
  std::vector<Vec2> hazards;  // ice blocks
  float hazardRadius = 0;
};

// The wrestler's scene data: body, turning, charge and the pushes (see SumoPlayer).
struct WrestlerTuning {
  float radius = 0.5f;
  float mass = 3;
  float drag = 3;  // with the charge force, a charge tops out at Movespeed / (mass * drag)
  float angularDrag = 5;
  float turnSpeed = 200;  // `Speed`, degrees per second
  float Movespeed = 36;   // charge force: top speed 4
  float force = 5;        // shove impulse given to a slower wrestler
  float IceForce = 20;    // recoil impulse from an ice block
};

const SumoArena& SumoArenaTable();
const WrestlerTuning& SumoWrestlerTuning();

}  // namespace sg
