#pragma once

#include "platform/physics2d/collider2d.h"

namespace sg {

// A rectangle of full `size` around the offset.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  void AppendShapes(Vec2 scale, std::vector<ColliderShape2D>& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace sg
