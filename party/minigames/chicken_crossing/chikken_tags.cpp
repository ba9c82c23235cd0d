/*
 * Defines the pick-up layer's index and name in one LayerMask call.
 */
#include "party/minigames/chicken_crossing/chikken_tags.h"

#include "platform/core/layers.h"

namespace sg::chikken_tags {

int PickUpLayer() {
  return LayerMask::Define(kPickUpLayerIndex, kPickUpLayer);
}

}  // namespace sg::chikken_tags
