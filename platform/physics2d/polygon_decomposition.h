#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace sg {

// Splits a simple polygon (either winding, convex or not) into convex pieces of at most
// `maxPoints` vertices each, counter-clockwise. Duplicate and collinear points are dropped first;
// an outline with no area yields nothing. Self-intersecting outlines give a best effort.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxPoints);

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace sg
