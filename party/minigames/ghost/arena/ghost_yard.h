#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// The one yard of "Ghost", in world units, centred on the origin: an open rectangle, so that
// nothing can hide a figure or hold a ghost, with the four starts mirrored about both axes.
struct GhostYard {
  float halfWidth = 6.0f;
  float halfHeight = 4.0f;
  float wall = 0.3f;
  float figureRadius = 0.32f;
  float figureSpeed = 3.5f;   // a human figure's `MoveSpeed`, the bots' top speed
  float ghostRadius = 0.42f;  // at full size
  // Starts by colour slot: red bottom-left, blue bottom-right, green top-left, yellow top-right.
  std::array<Vec2, 4> starts{{{-4.6f, -2.8f}, {4.6f, -2.8f}, {-4.6f, 2.8f}, {4.6f, 2.8f}}};
  // Where the first ghost may come in: one of these, drawn when the scene is built, so that
  // each start is the nearest to it equally often.
  std::array<Vec2, 4> ghostEntries{{{-1.2f, -0.8f}, {1.2f, -0.8f}, {-1.2f, 0.8f}, {1.2f, 0.8f}}};
  // Graves and bushes drawn on the ground (pictures only, nothing to bump into).
  std::vector<Vec2> decorations{{-2.6f, 0}, {2.6f, 0}, {0, -2.6f}, {0, 2.6f}};
};

const GhostYard& TheGhostYard();

}  // namespace sg
