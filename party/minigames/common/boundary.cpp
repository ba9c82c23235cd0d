/*
 * Reads a box from marker objects and tests or clamps points against it. Clamp sorts each pair of
 * sides first, and Contains relies on Clamp, so both accept swapped markers.
 */
#include "party/minigames/common/boundary.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace sg {

namespace {
float Between(float value, float a, float b) {
  return std::clamp(value, std::min(a, b), std::max(a, b));
}
}  // namespace

Boundary Boundary::FromHolder(const GameObject* holder) {
  Boundary box;
  if (holder == nullptr)
    return box;
  const Transform& root = holder->transform();
  const int markers = root.childCount();
  float* sides[] = {&box.Up, &box.Down, &box.Left, &box.Right};
  // Children beyond the fourth are ignored.
  for (int i = 0; i < 4 && i < markers; ++i) {
    const Vec3 at = root.GetChild(i)->position();
    *sides[i] = i < 2 ? at.y : at.x;
  }
  return box;
}

Vec2 Boundary::Clamp(Vec2 point) const {
  return {Between(point.x, Left, Right), Between(point.y, Down, Up)};
}

bool Boundary::Contains(Vec2 point) const {
  // A point on the edge is left unchanged by Clamp and so counts as inside.
  return Clamp(point) == point;
}

}  // namespace sg
