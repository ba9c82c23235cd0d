/*
 * Names the tank game's four collision layers, keeps projectiles from colliding with two of them,
 * and builds the matching mask for the bots' rays.
 */
#include "party/minigames/tanks/tank_tags.h"

#include "platform/core/layers.h"
#include "platform/physics2d/physics2d.h"

namespace sg::tank_tags {

void DefineLayers() {
  LayerMask::Define(kEffectorLayer, kEffectorLayerName);
  LayerMask::Define(kTankLayer, kTankLayerName);
  LayerMask::Define(kShellLayer, kShellLayerName);
  LayerMask::Define(kZoneLayer, kZoneLayerName);
  Physics2D::IgnoreLayerCollision(kShellLayer, kEffectorLayer);
  Physics2D::IgnoreLayerCollision(kShellLayer, kZoneLayer);
}

uint32_t SensorRayMask() {
  // Inverting the listed bits leaves the rest visible, including the walls' default layer.
  return ~(LayerMask::Bit(kEffectorLayer) | LayerMask::Bit(kZoneLayer) |
           LayerMask::Bit(kShellLayer) | LayerMask::Bit(2));
}

}  // namespace sg::tank_tags
