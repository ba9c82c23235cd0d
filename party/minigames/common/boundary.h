#pragma once

#include "platform/math/vec.h"

namespace sg {

class GameObject;

// A box a bot keeps its targets in (bumper cars, soccer), in world units. It is read from a
// holder object whose first four children mark it: child 0 gives `Up` (its y), child 1 `Down`
// (its y), child 2 `Left` (its x), child 3 `Right` (its x).
struct Boundary {
  float Up = 0, Down = 0, Left = 0, Right = 0;

  // A holder with fewer than four children leaves the missing sides at 0.
  static Boundary FromHolder(const GameObject* holder);
  // `point` with x clamped into Left..Right and y into Down..Up. Markers placed the wrong way
  // round (Left right of Right) still give the box between them.
  Vec2 Clamp(Vec2 point) const;
  bool Contains(Vec2 point) const;
};

}  // namespace sg
