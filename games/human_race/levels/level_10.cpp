#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level10() {
  Course c = Level1();
  c.title = "lvl 10";
  return c;
}

}  // namespace sg::course
