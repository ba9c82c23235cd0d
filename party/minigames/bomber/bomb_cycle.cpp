/*
 * Decides which bomb group comes next and how long its fuse is. The constructor shuffles the
 * template indices once, and Next then walks that list.
 */
#include "party/minigames/bomber/bomb_cycle.h"

#include <utility>

#include "platform/random/random.h"

namespace sg {

BombCycle::BombCycle(int templates, int hazard0, float spawnWait)
    : someList_(Shuffled(templates)), hazard0_(hazard0), spawnWait_(spawnWait) {}

std::vector<int> BombCycle::Shuffled(int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i)
    order.push_back(i);
  for (int i = 0; i < count; ++i)
    std::swap(order[size_t(i)], order[size_t(Random::Range(i, count))]);
  return order;
}

BombCycle::Spawn BombCycle::Next() {
  Spawn spawn;
  if (HazartCount_ == 0 || someList_.empty()) {
    spawn.group = hazard0_;
  } else {
    // The list holds hazard0's index too, so the opening group comes round again within the cycle.
    spawn.group = someList_[size_t(HazartCount_ - 1)];
  }
  // With a base of 3.0 the first fuse is 2.85, the second 2.70.
  spawn.fuse = spawnWait_ - kShrink;
  // After the first spawn the count runs 1 .. count over the shuffled list and wraps to 1.
  ++HazartCount_;
  if (HazartCount_ > int(someList_.size()))
    HazartCount_ = 1;
  spawnWait_ -= kShrink;
  return spawn;
}

}  // namespace sg
