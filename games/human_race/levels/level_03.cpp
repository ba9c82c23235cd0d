#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level3() {
  Course c = Level1();
  c.title = "lvl 3";
  return c;
}

}  // namespace sg::course
