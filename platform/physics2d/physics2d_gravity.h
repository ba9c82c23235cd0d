#pragma once

#include "platform/core/engine_system.h"
#include "platform/math/vec.h"

namespace sg {

// The 2D gravity of the running engine (Physics2D::gravity), kept apart from the world so that
// setting it never creates the world early: systems run in creation order.
struct Physics2DGravity final : EngineSystem {
  Vec2 gravity{0, -9.81f};
};

}  // namespace sg
