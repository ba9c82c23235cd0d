#include "party/minigames/ghost/ghost_tags.h"

#include "platform/core/layers.h"

namespace sg::ghost_tags {

// Looks the name up first, so the layer is defined only while it is unknown.
int FigureLayer() {
  const int layer = LayerMask::NameToLayer(kFigureLayer);
  return layer >= 0 ? layer : LayerMask::Define(kFigureLayerIndex, kFigureLayer);
}

}  // namespace sg::ghost_tags
