#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level9() {
  Course c = Level1();
  c.title = "lvl 9";
  return c;
}

}  // namespace sg::course
