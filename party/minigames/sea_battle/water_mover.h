#pragma once

#include "platform/core/component.h"

namespace sg {

// A piece of the sea's decoration (a wave crest): drifts along its local y at `Speed` units a
// second and is gone after `LifeTime`.
class WaterMover : public Component {
 public:
  float Speed = 1;
  float LifeTime = 35;

  void Start() override;
  void Update() override;
};

}  // namespace sg
