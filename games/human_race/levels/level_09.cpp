// Level 9: the tower with a launch pad instead of the first chimney, gaps in floors 2 and 3, and
// a plug that rises into the floor 3 gap now and then.
#include "games/human_race/levels/levels.h"
#include "games/human_race/levels/tower.h"

namespace sg::course {

Course Level9() {
  Course c = Tower("lvl 9");
  PadInsteadOfChimneyA(c);
  Split(c, kFloor2Block, 13, 14.5f);  // crossed running right
  c.jumps.push_back(TakeOff(12.3f, kFloor2, 70));
  c.turns.push_back({Box(11.5f, 8.5f, 16, 11.5f), Direction::left});
  Split(c, kFloor3Block, 10, 12);  // crossed running left, with the plug
  c.jumps.push_back(TakeOff(12.4f, kFloor3, 50));
  c.movers = {{{1.9f, 1}, {{11, 20.5f}, {11, 17.5f}}, 1.5f}};
  c.turns.push_back({Box(8.5f, 15.2f, 13, 16.8f), Direction::right});
  return c;
}

}  // namespace sg::course
