#pragma once

#include "platform/core/engine_system.h"

namespace sg {

// Moves particle systems and records trails once per frame, after LateUpdate, in scene order.
// It runs in every run (headless too): what the effects hold is the same whether or not anyone
// draws them. Created by the first particle system or trail.
class EffectSimulation final : public EngineSystem {
 public:
  void AfterLateUpdate() override;
};

}  // namespace sg
