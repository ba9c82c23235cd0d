/*
 * Finds each layer by name and defines it at its fixed index only when the lookup is negative, so
 * a layer already named keeps the index it has.
 */
#include "party/minigames/color_dash/color_tags.h"

#include "platform/core/layers.h"

namespace sg::color_tags {

namespace {
int Named(std::string_view name, int index) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Define(index, name);
}
}  // namespace

int TileLayer() {
  return Named(kTileLayer, kTileLayerIndex);
}

int BoxLayer() {
  return Named(kBoxLayer, kBoxLayerIndex);
}

int RocketLayer() {
  return Named(kRocketLayer, kRocketLayerIndex);
}

}  // namespace sg::color_tags
