#include "games/human_race/levels/levels.h"

namespace sg::course {

Course Level8() {
  Course c = Level1();
  c.title = "lvl 8";
  return c;
}

}  // namespace sg::course
