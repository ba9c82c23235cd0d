#pragma once

#include "platform/physics3d/collider.h"

namespace sg {

// A box of `size` (full edge lengths, in the object's local units) around `center`.
class BoxCollider final : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
  }
  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::kBox, .center = center(), .size = size_};
  }

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace sg
