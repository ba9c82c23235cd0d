#pragma once

#include "platform/physics3d/collider.h"

namespace sg {

// A capsule along a local axis (`direction`: 0 x, 1 y, 2 z) around `center`. `height` is end to
// end, caps included; a height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  float height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void SetDirection(int axis) {
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
    ShapeChanged();
  }
  ColliderShape shape() const override {
    return {.kind = ColliderShape::Kind::kCapsule,
            .center = center(),
            .radius = radius_,
            .height = height_,
            .direction = direction_};
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace sg
