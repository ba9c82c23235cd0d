#pragma once

#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/touching_set.h"

namespace sg {

// Contact points of two shapes at the given placements, normals from `a` to `b`, the way the
// solver would find them. Returns the number of points (0: not touching; two edges never touch).
int CollideShapes(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                  const b2Transform& xfB, ContactSample out[b2_maxManifoldPoints]);

}  // namespace sg
