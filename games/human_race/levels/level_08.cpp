// Level 8: the tower with a gap in every floor. A runner who misses one falls to the floor below,
// is turned round on the way down and climbs that chimney again.
#include "games/human_race/levels/levels.h"
#include "games/human_race/levels/tower.h"

namespace sg::course {

Course Level8() {
  Course c = Tower("lvl 8");
  Split(c, kFloor1Block, 11, 12.5f);  // crossed running left
  c.jumps.push_back(TakeOff(13.0f, kFloor1, 80));
  c.turns.push_back({Box(9.5f, 3, 14, 5.5f), Direction::right});
  Split(c, kFloor2Block, 13, 14.5f);  // crossed running right
  c.jumps.push_back(TakeOff(12.3f, kFloor2, 75));
  c.turns.push_back({Box(11.5f, 8.5f, 16, 11.5f), Direction::left});
  Split(c, kFloor3Block, 10, 11.5f);  // crossed running left
  c.jumps.push_back(TakeOff(12.0f, kFloor3, 70));
  c.turns.push_back({Box(8.5f, 15.5f, 13, 18.5f), Direction::right});
  return c;
}

}  // namespace sg::course
