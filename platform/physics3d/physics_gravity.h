#pragma once

#include "platform/core/engine_system.h"
#include "platform/math/vec.h"

namespace sg {

// The 3D gravity of the running engine (Physics::gravity), kept apart from the world so that
// setting or reading it never creates the world early: systems run in creation order. Particle
// systems fall with it too.
struct PhysicsGravity final : EngineSystem {
  PhysicsGravity() { current = this; }
  ~PhysicsGravity() override {
    if (current == this)
      current = nullptr;
  }
  Vec3 gravity{0, -9.81f, 0};
  // The running engine's (one engine runs at a time): every runner reads gravity every frame, and
  // the registry's look-up by type is too slow for that.
  inline static PhysicsGravity* current = nullptr;
};

}  // namespace sg
