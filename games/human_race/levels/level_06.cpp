#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level6() {
  Course c = Level1();
  c.title = "lvl 6";
  return c;
}

}  // namespace sg::course
