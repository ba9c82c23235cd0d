#pragma once

#include "platform/physics2d/collider2d.h"

namespace sg {

// A circle around the offset. Under a non-uniform scale the larger axis scales the radius.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace sg
