#include "platform/physics2d/edge_collider2d.h"

namespace sg {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const {
  // Separate two-sided segments rather than one chain: the engine's chains collide from one side
  // only, and an edge must stop bodies from both.
  auto place = [&](Vec2 p) {
    return Vec2{(p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y};
  };
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 a = place(points_[i]), b = place(points_[i + 1]);
    if (Vec2::Distance(a, b) >= 0.005f)
      out.push_back(ColliderShape2D::Segment(a, b));
  }
}

}  // namespace sg
