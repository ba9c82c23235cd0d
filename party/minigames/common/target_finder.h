#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/ref.h"

namespace sg {

class Collider2D;

// The target finder of the party bots (ghost, tanks, color dash, sea battle, chicken crossing,
// bomber): every frame it collects the colliders within `checkRadius` on `CheckLayers`, nearest
// first, in `Colliders`, and keeps the nearest one's object in `Puck`. When nothing is in range
// `Colliders` is empty and `Puck` keeps what it last found.
class TargetFinder : public Component {
 public:
  float checkRadius = 1;
  uint32_t CheckLayers = LayerMask::kEverything;
  Ref<GameObject> Puck;
  std::vector<Ref<Collider2D>> Colliders;

  void Update() override;
};

}  // namespace sg
