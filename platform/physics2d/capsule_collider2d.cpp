#include "platform/physics2d/capsule_collider2d.h"

#include <algorithm>
#include <cmath>

namespace sg {

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const {
  // A box between two circles: the physics engine has no capsule of its own, and a compound of
  // exact pieces keeps ray casts and overlaps exact where a rounded polygon would not.
  const Vec2 center{offset().x * scale.x, offset().y * scale.y};
  const Vec2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
  const bool vertical = direction_ == CapsuleDirection2D::kVertical;
  const float across = vertical ? size.x : size.y;
  const float along = vertical ? size.y : size.x;
  const float radius = std::max(0.005f, across * 0.5f);
  const float halfSpine = along * 0.5f - radius;
  if (halfSpine <= 0.0025f) {
    out.push_back(ColliderShape2D::Circle(center, radius));
    return;
  }
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  out.push_back(
      ColliderShape2D::Box(center, vertical ? Vec2{radius, halfSpine} : Vec2{halfSpine, radius}));
  out.push_back(ColliderShape2D::Circle(center + axis * halfSpine, radius));
  out.push_back(ColliderShape2D::Circle(center - axis * halfSpine, radius));
}

}  // namespace sg
