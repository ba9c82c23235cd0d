#pragma once

#include <array>

#include "platform/math/vec.h"

namespace sg {

// One convex piece of a collider's outline, in the collider object's own frame with the object's
// scale already applied. Colliders describe themselves with these; the physics world turns them
// into fixtures on whichever body the collider belongs to.
struct ColliderShape2D {
  static constexpr int kMaxPoints = 8;
  enum class Kind { kCircle, kPolygon, kSegment };

  Kind kind = Kind::kCircle;
  Vec2 center;                            // circle
  float radius = 0;                       // circle
  std::array<Vec2, kMaxPoints> points{};  // polygon (convex) or segment (2 points)
  int count = 0;

  static ColliderShape2D Circle(Vec2 center, float radius) {
    ColliderShape2D s;
    s.kind = Kind::kCircle;
    s.center = center;
    s.radius = radius;
    return s;
  }
  static ColliderShape2D Segment(Vec2 a, Vec2 b) {
    ColliderShape2D s;
    s.kind = Kind::kSegment;
    s.points[0] = a;
    s.points[1] = b;
    s.count = 2;
    return s;
  }
  // An axis-aligned box of half extents `half` around `center`.
  static ColliderShape2D Box(Vec2 center, Vec2 half) {
    ColliderShape2D s;
    s.kind = Kind::kPolygon;
    s.points[0] = center + Vec2{-half.x, -half.y};
    s.points[1] = center + Vec2{half.x, -half.y};
    s.points[2] = center + Vec2{half.x, half.y};
    s.points[3] = center + Vec2{-half.x, half.y};
    s.count = 4;
    return s;
  }
};

}  // namespace sg
