// Level 3: a hurdle on the ground, the tall chimney, and two gaps in the upper floor (the second
// harder for the bots).
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level3() {
  Course c;
  c.title = "lvl 3";
  c.start = {6.3f, 0};
  c.finish = Box(5, 0, 5.2f, 3);
  c.bounds = Box(-1, -1, 19, 16);
  c.blocks = {
      {Box(-1, -1, 19, 0)},               // ground
      {Box(-1, 16 - 1, 19, 16)},          // ceiling
      {Box(-1, 0, 0, 16)},                // left wall
      {Box(18, 0, 19, 16)},               // right wall
      {Box(4.5f, 11.5f, 6.5f, 12.5f)},    // upper floor: left part
      {Box(8.1f, 11.5f, 11, 12.5f)},      //   middle part
      {Box(12.6f, 11.5f, 15.5f, 12.5f)},  //   right part
      {Box(14.5f, 2.2f, 15.5f, 11.5f)},   // the chimney's hanging wall
  };
  c.jumps = {
      TakeOff(12.8f, 12.5f, 85),
      TakeOff(8.3f, 12.5f, 75),
  };
  Append(c.jumps, WallZones(18, Face::kLeft, 0, 15));
  Append(c.jumps, WallZones(15.5f, Face::kRight, 2.2f, 12.5f));
  c.turns = {
      {Box(0, 0, 4.5f, 4.5f), Direction::right},  // bottom of the drop
      {Box(5.5f, 4, 13, 8), Direction::right},    // under the gaps
  };
  Add(c, HurdleForRightward(10, 10.8f, 0, 1.2f, 2.2f));
  c.checkpoints = {Box(16, 0, 17, 2), Box(10, 12.5f, 10.2f, 14.5f)};
  return c;
}

}  // namespace sg::course
