// Level 10: everything at once. The pad start of level 9, a hurdle on the ground, a barrier on
// floor 2 that only a pad clears, and gaps in floors 1 and 3 (with a plug) that the bots take
// less often.
#include "games/human_race/levels/levels.h"
#include "games/human_race/levels/tower.h"

namespace sg::course {

Course Level10() {
  Course c = Tower("lvl 10");
  PadInsteadOfChimneyA(c);
  Add(c, HurdleForRightward(12, 12.8f, 0, 1.3f, 2.0f));
  Split(c, kFloor1Block, 11, 12.5f);  // crossed running left
  c.jumps.push_back(TakeOff(13.0f, kFloor1, 65));
  c.turns.push_back({Box(9.5f, 3, 14, 5.5f), Direction::right});
  c.blocks.push_back({Box(14, kFloor2, 14.6f, kFloor2 + 3)});  // barrier on floor 2
  c.pads.push_back({{12, kFloor2}});
  Split(c, kFloor3Block, 10, 11.5f);  // crossed running left, with a plug
  c.jumps.push_back(TakeOff(12.0f, kFloor3, 60));
  c.movers = {{{1.4f, 1}, {{10.75f, 20.5f}, {10.75f, 17.5f}}, 1.2f}};
  c.turns.push_back({Box(8.5f, 15.2f, 13, 16.8f), Direction::right});
  return c;
}

}  // namespace sg::course
