#include "games/rugby/rugby_layers.h"

#include "platform/core/layers.h"
#include "platform/physics3d/physics.h"

namespace sg {

namespace {
constexpr int kRunnerLayer = 17, kBallLayer = 18, kSenseLayer = 19;
constexpr int kDefaultLayer = 0;
}  // namespace

const RugbyLayers& DefineRugbyLayers() {
  static const RugbyLayers layers = [] {
    RugbyLayers l{LayerMask::Define(kRunnerLayer, "RugbyRunner"),
                  LayerMask::Define(kBallLayer, "RugbyBall"),
                  LayerMask::Define(kSenseLayer, "RugbySense")};
    return l;
  }();
  // The matrix belongs to the physics world of the running engine: set it every time.
  Physics::IgnoreLayerCollision(layers.runner, layers.ball);
  Physics::IgnoreLayerCollision(layers.runner, layers.sense);
  Physics::IgnoreLayerCollision(layers.sense, kDefaultLayer);
  return layers;
}

}  // namespace sg
