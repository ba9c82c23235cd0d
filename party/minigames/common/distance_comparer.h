#pragma once

#include "platform/core/transform.h"

namespace sg {

class Collider2D;

// The order the proximity sensors sort what they find in: by the squared distance of each
// collider's object position from `CompareTransform`'s position, nearer first. Use it with a
// stable sort, so that colliders at the same distance keep the order they were found in. It
// lives as long as one sort and holds its reference point by plain pointer.
class DistanceComparer {
 public:
  const Transform* CompareTransform = nullptr;

  explicit DistanceComparer(const Transform* compare = nullptr) : CompareTransform(compare) {}
  // True when `a` is nearer than `b`. Without a reference point nothing is nearer.
  bool operator()(const Collider2D* a, const Collider2D* b) const;
};

}  // namespace sg
