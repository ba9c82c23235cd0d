#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/draw_list.h"

namespace sg {

// A corner of a line strip's triangles. `across` runs from -1 on one edge to 1 on the other, so
// the shader can soften the edges.
struct LineVertex {
  Vec3 position;
  Color color;
  float across = 0;
};

// The camera a strip is turned towards. An orthographic camera faces every point the same way;
// a perspective one faces each point from its position.
struct LineCamera {
  Vec3 position;
  Vec3 forward{0, 0, 1};
  bool orthographic = false;
};

// Appends the polyline as a triangle list (six vertices per segment), with mitred joints whose
// spikes are limited to twice the width. Repeated points are skipped; fewer than two distinct
// points draw nothing.
void AppendPolylineTriangles(const Polyline& line, const LineCamera& camera,
                             std::vector<LineVertex>& out);

}  // namespace sg
