#pragma once

#include <cstdint>
#include <vector>

namespace sg {

class Collider2D;
class Transform;

// What both proximity sensors do every frame: every collider overlapping the circle of `radius`
// around `centre`'s position on `layers`, nearest first (DistanceComparer; equal distances in
// the order the physics world lists them).
std::vector<Collider2D*> FindNearestFirst(const Transform& centre, float radius, uint32_t layers);

}  // namespace sg
