#pragma once

#include "platform/core/engine_system.h"
#include "platform/math/vec.h"

namespace sg {

// The 3D gravity of the running engine (Physics::gravity), kept apart from the world so that
// setting or reading it never creates the world early: systems run in creation order. Particle
// systems fall with it too.
struct PhysicsGravity final : EngineSystem {
  Vec3 gravity{0, -9.81f, 0};
};

}  // namespace sg
