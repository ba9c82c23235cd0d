// Level 7: the tower (three chimneys, a long drop) with a hurdle on the ground.
#include "games/human_race/levels/levels.h"
#include "games/human_race/levels/tower.h"

namespace sg::course {

Course Level7() {
  Course c = Tower("lvl 7");
  Add(c, HurdleForRightward(12, 12.8f, 0, 1.2f, 2.0f));
  return c;
}

}  // namespace sg::course
