#pragma once

#include <vector>

namespace sg {

// The order and the fuses of the bomb groups: the first group is always `hazard0`, then the
// shuffled templates (`someList`) in a cycle that repeats; every group's fuse is 0.15 s shorter
// than the one before, with no lower bound, so a long match ends in groups that go off at once.
class BombCycle {
 public:
  static constexpr float kShrink = 0.15f;  // seconds off the fuse and the pause per group

  // `templates` groups (indices 0 .. templates - 1), the first spawn `hazard0`, the fuse base
  // `spawnWait`. Shuffles with the engine's seeded generator.
  BombCycle(int templates, int hazard0, float spawnWait);

  struct Spawn {
    int group = 0;   // template index
    float fuse = 0;  // its markers' `LifeTime`
  };
  // The next group: its template and fuse; shrinks `spawnWait` and advances the cycle.
  Spawn Next();

  // Each index i from 0 upward swaps with one drawn from i .. count - 1.
  static std::vector<int> Shuffled(int count);

  const std::vector<int>& someList() const { return someList_; }
  float spawnWait() const { return spawnWait_; }
  int HazartCount() const { return HazartCount_; }

 private:
  std::vector<int> someList_;
  int hazard0_ = 0;
  float spawnWait_ = 0;
  int HazartCount_ = 0;  // 0 before the first spawn, then 1 .. count, wrapping to 1
};

}  // namespace sg
