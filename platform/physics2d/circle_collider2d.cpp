/*
 * Describes the circle as a single shape in the object's frame and has its fixtures rebuilt when
 * the radius changes.
 */
#include "platform/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace sg {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const {
  const Vec2 center{offset().x * scale.x, offset().y * scale.y};
  // Scale (2, -3) gives s = 3, so radius 0.5 becomes 1.5.
  const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.push_back(ColliderShape2D::Circle(center, std::fabs(radius_) * s));
}

}  // namespace sg
