#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/ref.h"
#include "platform/physics3d/physics_types.h"

namespace sg {

class Collider;

// The 3D counterpart of TargetFinder (the ninja bots' sensor): every frame the 3D colliders
// within `checkRadius` on `CheckLayers`, nearest first by the squared distance of their objects'
// positions (ties in creation order), in `Colliders`; the nearest one's object in `Puck`, kept
// while nothing is in range.
class TargetFinder3D : public Component {
 public:
  float checkRadius = 1;
  uint32_t CheckLayers = LayerMask::kEverything;
  // Whether triggers count (the ninja bots go for the boxes); by default as queries do.
  QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal;
  Ref<GameObject> Puck;
  std::vector<Ref<Collider>> Colliders;

  void Update() override;
};

}  // namespace sg
