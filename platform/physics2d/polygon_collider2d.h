#pragma once

#include <vector>

#include "platform/physics2d/collider2d.h"

namespace sg {

// One or more closed outlines (simple polygons, convex or not, either winding), each solid.
// Concave outlines are split into convex pieces; a collider is still one collider for contacts.
// Holes are not supported: a path inside another path is simply solid as well.
class PolygonCollider2D : public Collider2D {
 public:
  int pathCount() const { return int(paths_.size()); }
  const std::vector<Vec2>& GetPath(int index) const { return paths_.at(size_t(index)); }
  void SetPath(int index, std::vector<Vec2> points);
  void SetPathCount(int count);
  // A single outline (shorthand for one path).
  void SetPoints(std::vector<Vec2> points);

  void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<std::vector<Vec2>> paths_{
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace sg
