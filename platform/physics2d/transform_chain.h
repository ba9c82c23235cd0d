#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class Transform;

// The local poses of an object and its ancestors. While they all match, the object's world pose
// and scale relative to the end of the chain are unchanged; checking that costs a few compares
// where recomputing the world pose would cost a matrix per level. A link whose local write stamp
// is the one captured matches without comparing its values.
class TransformChain {
 public:
  // Records `t` and its ancestors up to, not including, `stop` (null: up to the root).
  void Capture(const Transform& t, const Transform* stop = nullptr);
  bool Matches(const Transform& t, const Transform* stop = nullptr) const;

 private:
  struct Link {
    const Transform* transform;
    uint64_t stamp;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  std::vector<Link> links_;
};

}  // namespace sg
