#pragma once

#include <vector>

#include "platform/physics2d/layer_collision_matrix.h"
#include "platform/physics2d/touching_set.h"

class b2World;

namespace sg {

class Rigidbody2D;

// Box2D only makes contacts where a dynamic body is involved. This finds the rest the games need:
// kinematic bodies against static colliders and against other kinematic bodies. A pair touches
// when the shapes overlap (triggers) or have contact points (solid) at the end of the step, or
// when the kinematic motion of the step swept one through the other (a fast kinematic passing a
// thin wall in one step still touches it for that step). Static-vs-static never touches.
void GatherKinematicContacts(b2World& world, const std::vector<Rigidbody2D*>& bodies,
                             const LayerCollisionMatrix& layers, TouchingSet& out);

}  // namespace sg
