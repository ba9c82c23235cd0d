#pragma once

#include "platform/core/component.h"

namespace sg {

// Areas a navigation mesh knows. Agents walk only on kWalkable.
enum class NavArea : uint8_t { kWalkable = 0, kNotWalkable = 1 };

// Marks how the colliders of its object and of the objects below it enter the mesh build.
// Without a modifier, every enabled static, solid collider counts and Recast decides from the
// slope what is walkable. A modifier can leave colliders out, mark them as not walkable (a roof,
// a pit's rim), or mark a surface as walkable that would otherwise not count: a trigger floor or
// a kinematic platform that never moves. The nearest modifier above a collider wins.
class NavMeshModifier final : public Component {
 public:
  bool ignoreFromBuild = false;
  NavArea area = NavArea::kWalkable;
};

}  // namespace sg
