// Level 1: one loop. Run right along the ground, wall-jump up the chimney at the right, run left
// along the upper floor and drop down the shaft at the left, where the runners turn round.
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level1() {
  Course c;
  c.title = "lvl 1";
  c.start = {5.5f, 0};
  c.finish = Box(4, 0, 4.2f, 3);
  c.bounds = Box(-1, -1, 15, 12);
  c.blocks = {
      {Box(-1, -1, 15, 0)},          // ground
      {Box(-1, 12 - 1, 15, 12)},     // ceiling
      {Box(-1, 0, 0, 12)},           // left wall
      {Box(14, 0, 15, 12)},          // right wall
      {Box(3, 6, 11.5f, 7)},         // upper floor
      {Box(10.5f, 2.2f, 11.5f, 6)},  // the chimney's hanging wall
  };
  Append(c.jumps, WallZones(14, Face::kLeft, 0, 10));
  Append(c.jumps, WallZones(11.5f, Face::kRight, 2.2f, 7));
  c.turns = {{Box(0, 0, 3, 3), Direction::right}};
  c.checkpoints = {Box(12, 0, 13, 2), Box(7, 7, 7.2f, 9)};
  return c;
}

}  // namespace sg::course
