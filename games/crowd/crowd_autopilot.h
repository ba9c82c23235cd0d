#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

class Follower;

// The player's leader steered by the bots' judgement (--autopilot): it goes for the nearest
// follower it may take (a free one, or one of a smaller group), keeps away from the followers
// that would eliminate an empty group, and otherwise walks between waypoints. Headings follow
// the navigation mesh around the buildings.
class CrowdAutopilot : public Component {
 public:
  static constexpr float kReplan = 0.25f;  // s between choices
  static constexpr float kDanger = 5;      // m kept from a threat while the group is empty

  // The heading for this frame.
  Vec3 Heading();

 private:
  void Choose();
  float nextChoice_ = 0;
  Vec3 heading_{0, 0, 1};
  Vec3 wander_{};
  bool wandering_ = false;
};

}  // namespace sg
