#pragma once

#include "platform/physics2d/collider2d.h"

namespace sg {

enum class CapsuleDirection2D { kVertical, kHorizontal };

// A stadium of full `size` around the offset: the shorter side is the diameter of its rounded
// ends, the direction names the long axis. A capsule whose long side is not longer than its short
// side is a circle.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const override;

 private:
  Vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::kVertical;
};

}  // namespace sg
