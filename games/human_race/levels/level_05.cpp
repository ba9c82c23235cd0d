#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level5() {
  Course c = Level1();
  c.title = "lvl 5";
  return c;
}

}  // namespace sg::course
