#pragma once

#include "platform/math/vec.h"
#include "platform/physics2d/pose2d.h"

class b2Body;

namespace sg {

class Collider2D;

// Creates the fixtures of `collider` on `body`: its outline with `scale` applied, placed in the
// body's frame by `toBody`. Triggers get no density, so they never change a body's mass or
// centre. Pieces too small for the physics engine to hold are left out.
void CreateFixtures(Collider2D& collider, b2Body& body, const Pose2D& toBody, Vec2 scale);

}  // namespace sg
