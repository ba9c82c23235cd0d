/*
 * Stores a collider's outlines and turns them into convex polygon shapes. Edits replace stored
 * paths and then call ShapeChanged; AppendShapes does the splitting when asked.
 */
#include "platform/physics2d/polygon_collider2d.h"

#include "platform/physics2d/polygon_decomposition.h"

namespace sg {

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0)
    return;
  // Setting path 3 when only path 0 exists leaves paths 1 and 2 empty, and those yield no shapes.
  if (size_t(index) >= paths_.size())
    paths_.resize(size_t(index) + 1);
  paths_[size_t(index)] = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(size_t(count < 0 ? 0 : count));
  ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  paths_.assign(1, std::move(points));
  ShapeChanged();
}

void PolygonCollider2D::AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const {
  for (const auto& path : paths_) {
    std::vector<Vec2> scaled;
    scaled.reserve(path.size());
    // The offset is scaled too: point (0.5, 0.5), offset (1, 0), scale (2, 1) gives (3, 0.5).
    for (Vec2 p : path)
      scaled.push_back({(p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y});
    // A mirroring scale reverses the winding; DecomposeConvex restores it.
    for (const auto& piece : DecomposeConvex(scaled, ColliderShape2D::kMaxPoints)) {
      ColliderShape2D shape;
      shape.kind = ColliderShape2D::Kind::kPolygon;
      shape.count = int(piece.size());
      for (size_t i = 0; i < piece.size(); ++i)
        shape.points[i] = piece[i];
      out.push_back(shape);
    }
  }
}

}  // namespace sg
