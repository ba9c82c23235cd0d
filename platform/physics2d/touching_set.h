#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

class Collider2D;

// One contact point in world space; its normal points from the pair's `a` towards `b`.
struct ContactSample {
  Vec2 point;
  Vec2 normal;
  float separation = 0;
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

// The collider pairs in contact after one step, gathered from every source (the solver's
// contacts and the engine's own kinematic detection), then sorted by pair and merged so that a
// pair of colliders made of several pieces appears once.
class TouchingSet {
 public:
  struct Entry {
    uint64_t idA = 0, idB = 0;  // instance ids, idA < idB
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    uint32_t first = 0, count = 0;  // into samples()
  };

  void Clear();
  // `samples` have normals from `x` to `y`; `x` and `y` may come in either order.
  void Add(Collider2D* x, Collider2D* y, bool trigger, const ContactSample* samples, int count);
  void Finish();

  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<ContactSample>& samples() const { return samples_; }

 private:
  std::vector<Entry> raw_;
  std::vector<ContactSample> rawSamples_;
  std::vector<Entry> entries_;
  std::vector<ContactSample> samples_;
};

// Pair order everywhere: by lower id, then higher id, collisions before triggers.
inline bool PairLess(uint64_t a1, uint64_t b1, bool t1, uint64_t a2, uint64_t b2, bool t2) {
  if (a1 != a2)
    return a1 < a2;
  if (b1 != b2)
    return b1 < b2;
  return !t1 && t2;
}

}  // namespace sg
