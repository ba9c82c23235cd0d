#include "party/minigames/box_game/box_stage.h"

namespace sg {

const BoxStage& BoxStageTable() {
  static const BoxStage stage = [] {
    BoxStage s;
    s.stations[0] = {{-6.2f, -3.4f}, 1, 4.6f};  // red, bottom left
    s.stations[1] = {{6.2f, -3.4f}, -1, 4.6f};  // blue, bottom right
    s.stations[2] = {{-6.2f, 0.9f}, 1, 4.6f};   // green, top left
    s.stations[3] = {{6.2f, 0.9f}, -1, 4.6f};   // yellow, top right
    s.boxCentre = {0, -0.2f};
    return s;
  }();
  return stage;
}

}  // namespace sg
