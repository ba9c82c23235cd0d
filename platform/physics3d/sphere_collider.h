#pragma once

#include "platform/physics3d/collider.h"

namespace sg {

// A sphere of `radius` around `center`. Under a non-uniform scale the largest axis wins.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::kSphere, .center = center(), .radius = radius_};
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace sg
