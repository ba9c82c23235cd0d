/*
 * Looks the ball's layer up by name and defines it only when the lookup fails, so repeated calls
 * are harmless.
 */
#include "party/minigames/soccer/soccer_tags.h"

#include "platform/core/layers.h"

namespace sg::soccer_tags {

int BallLayer() {
  const int layer = LayerMask::NameToLayer(kBallLayer);
  return layer >= 0 ? layer : LayerMask::Define(kBallLayerIndex, kBallLayer);
}

}  // namespace sg::soccer_tags
