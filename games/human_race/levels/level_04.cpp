#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level4() {
  Course c = Level1();
  c.title = "lvl 4";
  return c;
}

}  // namespace sg::course
