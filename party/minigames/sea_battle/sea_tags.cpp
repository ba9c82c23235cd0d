#include "party/minigames/sea_battle/sea_tags.h"

#include "platform/core/layers.h"
#include "platform/physics2d/physics2d.h"

namespace sg::sea_tags {

int SlotOfShipName(std::string_view name) {
  for (size_t slot = 0; slot < kShipNames.size(); ++slot) {
    if (kShipNames[slot] == name)
      return int(slot);
  }
  return -1;
}

void DefineLayers() {
  const int ship = LayerMask::Define(kShipLayerIndex, kShipLayer);
  const int ball = LayerMask::Define(kBallLayerIndex, kBallLayer);
  // A ball meets ships only: never a cannon, the shore, the end of the route or another ball.
  Physics2D::SetLayerCollisionMask(ball, LayerMask::Bit(ship));
  // Ships meet balls and the end of the route (on the layers of the scenery), never each other.
  Physics2D::SetLayerCollisionMask(ship, ~LayerMask::Bit(ship));
}

}  // namespace sg::sea_tags
