// Level 6: a pad in the middle of the ground throws the runners over a tall wall, then the tall
// chimney and an upper floor with a barrier that only a second pad clears, and a gap after it.
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level6() {
  Course c;
  c.title = "lvl 6";
  c.start = {6.3f, 0};
  c.finish = Box(5, 0, 5.2f, 3);
  c.bounds = Box(-1, -1, 19, 22);
  c.blocks = {
      {Box(-1, -1, 19, 0)},              // ground
      {Box(-1, 22 - 1, 19, 22)},         // ceiling
      {Box(-1, 0, 0, 22)},               // left wall
      {Box(18, 0, 19, 22)},              // right wall
      {Box(10, 0, 10.6f, 4)},            // the wall on the ground
      {Box(4.5f, 11.5f, 7, 12.5f)},      // upper floor, left of the gap
      {Box(8.6f, 11.5f, 15.5f, 12.5f)},  // upper floor, right of the gap
      {Box(11, 12.5f, 11.6f, 15)},       // barrier on the upper floor
      {Box(14.5f, 2.2f, 15.5f, 11.5f)},  // the chimney's hanging wall
  };
  c.pads = {{{8.4f, 0}}, {{13.4f, 12.5f}}};
  c.jumps = {
      TakeOff(9.0f, 12.5f, 80),
  };
  Append(c.jumps, WallZones(18, Face::kLeft, 0, 16));
  Append(c.jumps, WallZones(15.5f, Face::kRight, 2.2f, 12.5f));
  c.turns = {
      {Box(0, 0, 4.5f, 4.5f), Direction::right},        // bottom of the drop
      {Box(5.5f, 5.5f, 9.5f, 8.5f), Direction::right},  // under the gap
  };
  c.checkpoints = {Box(12, 0, 12.2f, 2), Box(10, 12.5f, 10.2f, 14.5f)};
  return c;
}

}  // namespace sg::course
