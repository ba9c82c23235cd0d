#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level2() {
  Course c = Level1();
  c.title = "lvl 2";
  return c;
}

}  // namespace sg::course
