#include "platform/physics2d/box_collider2d.h"

#include <algorithm>
#include <cmath>

namespace sg {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const {
  const Vec2 center{offset().x * scale.x, offset().y * scale.y};
  // A box never collapses to nothing: the physics engine cannot hold a polygon without area.
  constexpr float kMinHalf = 0.005f;
  const Vec2 half{std::max(kMinHalf, std::fabs(size_.x * scale.x) * 0.5f),
                  std::max(kMinHalf, std::fabs(size_.y * scale.y) * 0.5f)};
  out.push_back(ColliderShape2D::Box(center, half));
}

}  // namespace sg
