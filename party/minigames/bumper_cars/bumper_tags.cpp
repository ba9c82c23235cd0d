/*
 * Gives the layer numbers used by the balls and the arena their names.
 */
#include "party/minigames/bumper_cars/bumper_tags.h"

#include "platform/core/layers.h"

namespace sg::bumper_tags {

void DefineLayers() {
  LayerMask::Define(kSpawnLayer, kSpawnLayerName);
  LayerMask::Define(kArenaLayer, kArenaLayerName);
}

}  // namespace sg::bumper_tags
