#pragma once

#include "platform/physics2d/touching_set.h"

class b2World;

namespace sg {

// Adds the touching contacts Box2D made (every pair with a dynamic body) to `out`, with their
// points, normals and the impulses of the last solve; triggers without points.
void GatherSolverContacts(b2World& world, TouchingSet& out);

}  // namespace sg
