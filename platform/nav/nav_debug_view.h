#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// A line through world points, as the debug view wants it drawn.
struct NavDebugStrip {
  std::vector<Vec3> points;
  Color color;
  bool loop = false;
};

// What the debug view shows, as plain lines: the outline of every mesh polygon (lifted a little
// off the surface so it is not hidden in it), then each agent's path from its position to its
// destination, in agent creation order. Nothing when the scene has no mesh.
void CollectNavDebugStrips(std::vector<NavDebugStrip>& out);

}  // namespace sg
