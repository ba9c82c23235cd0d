#pragma once

#include <vector>

#include "platform/physics2d/collider2d.h"

namespace sg {

// An open chain of line segments through `points`, solid from both sides. Segments shorter than
// the physics tolerance (5 mm) are dropped. Two edge colliders never collide with each other.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace sg
