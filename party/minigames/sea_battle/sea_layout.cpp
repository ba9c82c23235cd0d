#include "party/minigames/sea_battle/sea_layout.h"

namespace sg {

const SeaLayout& SeaLayoutTable() {
  static const SeaLayout layout = [] {
    SeaLayout l;
    l.cannons[0] = {{-5.5f, -5.3f}, 90};  // red, lower left
    l.cannons[1] = {{5.5f, -5.3f}, 90};   // blue, lower right
    l.cannons[2] = {{-5.5f, 5.3f}, -90};  // green, upper left
    l.cannons[3] = {{5.5f, 5.3f}, -90};   // yellow, upper right
    // Straight across the middle, each way: every cannon has every ship pass 5.3 away. The
    // launchers stand inside the far ends' triggers, so a new ship is not taken at once.
    l.launchers = {Vec2{-11.4f, 0}, Vec2{11.4f, 0}};
    l.routes[0] = {{-5, 0}, {3, 0}, {11, 0}, {20, 0}};
    l.routes[1] = {{5, 0}, {-3, 0}, {-11, 0}, {-20, 0}};
    return l;
  }();
  return layout;
}

}  // namespace sg
