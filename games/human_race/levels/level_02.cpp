// Level 2: a taller chimney (five wall contacts) and a gap in the upper floor. A runner who misses
// the gap falls back to the ground, is turned round in the air and climbs again.
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level2() {
  Course c;
  c.title = "lvl 2";
  c.start = {6.3f, 0};
  c.finish = Box(5, 0, 5.2f, 3);
  c.bounds = Box(-1, -1, 17, 16);
  c.blocks = {
      {Box(-1, -1, 17, 0)},              // ground
      {Box(-1, 16 - 1, 17, 16)},         // ceiling
      {Box(-1, 0, 0, 16)},               // left wall
      {Box(16, 0, 17, 16)},              // right wall
      {Box(4.5f, 11.5f, 8, 12.5f)},      // upper floor, left of the gap
      {Box(9.8f, 11.5f, 13.5f, 12.5f)},  // upper floor, right of the gap
      {Box(12.5f, 2.2f, 13.5f, 11.5f)},  // the chimney's hanging wall
  };
  c.jumps = {
      TakeOff(10.0f, 12.5f, 85),
  };
  Append(c.jumps, WallZones(16, Face::kLeft, 0, 15));
  Append(c.jumps, WallZones(13.5f, Face::kRight, 2.2f, 12.5f));
  c.turns = {
      {Box(0, 0, 4.5f, 4.5f), Direction::right},  // bottom of the drop
      {Box(6, 4, 10.5f, 8), Direction::right},    // under the gap
  };
  c.checkpoints = {Box(14, 0, 15, 2), Box(11, 12.5f, 11.2f, 14.5f)};
  return c;
}

}  // namespace sg::course
