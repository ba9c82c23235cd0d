// Level 4: launch pads. A pad at the foot of the right wall throws the runners up past the upper
// floor, where a direction zone sends them left onto it; a second pad throws them over a barrier.
#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level4() {
  Course c;
  c.title = "lvl 4";
  c.start = {6.3f, 0};
  c.finish = Box(5, 0, 5.2f, 3);
  c.bounds = Box(-1, -1, 17, 16);
  c.blocks = {
      {Box(-1, -1, 17, 0)},       // ground
      {Box(-1, 16 - 1, 17, 16)},  // ceiling
      {Box(-1, 0, 0, 16)},        // left wall
      {Box(16, 0, 17, 16)},       // right wall
      {Box(4.5f, 5, 13, 6)},      // upper floor
      {Box(7.5f, 6, 8.3f, 9)},    // barrier on the upper floor
  };
  c.pads = {{{14.6f, 0}}, {{10.3f, 6}}};
  c.turns = {
      {Box(0, 0, 4.5f, 3), Direction::right},      // bottom of the drop
      {Box(13.2f, 7, 16, 9.5f), Direction::left},  // top of the launch
  };
  Add(c, HurdleForRightward(9, 9.8f, 0, 1.2f, 1.8f));
  c.checkpoints = {Box(12, 0, 12.2f, 2), Box(11.5f, 6, 11.7f, 8)};
  return c;
}

}  // namespace sg::course
