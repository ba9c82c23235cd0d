/*
 * Finds the runners' layer by name and defines it only when the lookup gives a negative index.
 */
#include "party/minigames/stickman_run/run_tags.h"

#include "platform/core/layers.h"

namespace sg::run_tags {

int RunnerLayer() {
  const int layer = LayerMask::NameToLayer(kTankLayer);
  return layer >= 0 ? layer : LayerMask::Define(kTankLayerIndex, kTankLayer);
}

}  // namespace sg::run_tags
