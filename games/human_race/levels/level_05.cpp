// Level 5: a moving plug. The upper floor's gap is filled now and then by a platform that rises
// and sinks; runners who find it down either jump or fall back to the ground.
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level5() {
  Course c;
  c.title = "lvl 5";
  c.start = {6.3f, 0};
  c.finish = Box(5, 0, 5.2f, 3);
  c.bounds = Box(-1, -1, 19, 16);
  c.blocks = {
      {Box(-1, -1, 19, 0)},              // ground
      {Box(-1, 16 - 1, 19, 16)},         // ceiling
      {Box(-1, 0, 0, 16)},               // left wall
      {Box(18, 0, 19, 16)},              // right wall
      {Box(4.5f, 11.5f, 9, 12.5f)},      // upper floor, left of the gap
      {Box(11, 11.5f, 15.5f, 12.5f)},    // upper floor, right of the gap
      {Box(14.5f, 2.2f, 15.5f, 11.5f)},  // the chimney's hanging wall
  };
  c.jumps = {
      TakeOff(11.4f, 12.5f, 40),
  };
  c.movers = {{{1.9f, 1}, {{10, 12}, {10, 9}}, 1.5f}};  // the plug, flush with the floor at the top
  Append(c.jumps, WallZones(18, Face::kLeft, 0, 15));
  Append(c.jumps, WallZones(15.5f, Face::kRight, 2.2f, 12.5f));
  c.turns = {
      {Box(0, 0, 4.5f, 4.5f), Direction::right},  // bottom of the drop
      {Box(7, 3.5f, 12, 7), Direction::right},    // under the gap
  };
  Add(c, HurdleForRightward(11, 11.8f, 0, 1.4f, 2.2f));
  c.checkpoints = {Box(16, 0, 17, 2), Box(13, 12.5f, 13.2f, 14.5f)};
  return c;
}

}  // namespace sg::course
