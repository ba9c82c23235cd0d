#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level7() {
  Course c = Level1();
  c.title = "lvl 7";
  return c;
}

}  // namespace sg::course
