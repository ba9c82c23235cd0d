#pragma once

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/ref.h"

namespace sg {

class ParticleSystem;
class TrailRenderer;

// Moves particle systems and records trails once per frame, after LateUpdate. It runs in every
// run (headless too): what the effects hold is the same whether or not anyone draws them.
// Created by the first particle system or trail. Effects join while enabled on an active object
// (OnEnable to OnDisable), so a frame visits those alone rather than searching the whole scene;
// each effect moves on its own, so the order they are visited in (the order they joined) does
// not change what they hold.
class EffectSimulation final : public EngineSystem {
 public:
  void AfterLateUpdate() override;

  void Add(ParticleSystem& particles);
  void Remove(ParticleSystem& particles);
  void Add(TrailRenderer& trail);
  void Remove(TrailRenderer& trail);

 private:
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace sg
