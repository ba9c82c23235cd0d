/*
 * Looks the old-stairs layer up by name and defines it at its fixed index when the lookup gives a
 * negative number.
 */
#include "games/stairs_shooter/stairs_keys.h"

#include "platform/core/layers.h"

namespace sg::stairs {

int OldStairsLayer() {
  const int layer = LayerMask::NameToLayer(kOldStairsLayer);
  return layer >= 0 ? layer : LayerMask::Define(kOldStairsLayerIndex, kOldStairsLayer);
}

}  // namespace sg::stairs
