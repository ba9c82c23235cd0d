#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace sg {

class GameObject;

// A track's waypoint loop: the children of its path object, in child order. Bots aim at one
// waypoint after the other and go on to the next within `kReachDistance`.
class RaceWaypoints {
 public:
  static constexpr float kReachDistance = 0.81f;
  // A stuck car goes back this many waypoints.
  static constexpr int kStuckStepBack = 2;
  static constexpr float kStuckSpeed = 1.2f;    // slower than this while touching a car...
  static constexpr float kStuckSeconds = 2.5f;  // ...for this long is stuck

  static std::vector<Ref<GameObject>> Collect(const GameObject* path);
  static int Next(int node, int count) { return count > 0 ? (node + 1) % count : 0; }
  static int StepBack(int node, int count) {
    return count > 0 ? ((node - kStuckStepBack) % count + count) % count : 0;
  }
};

}  // namespace sg
