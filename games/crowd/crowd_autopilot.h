#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

struct GroupData;

// The player's leader steered by the computer leaders' judgement (--autopilot): the same search
// (a free follower, or one of a smaller group, within the scan area; else a random waypoint) and
// the same walk to what it found; where a computer leader then turns toward the player, this one
// turns toward the nearest rival leader. Only while its group is empty does it keep away from
// others' followers, since an empty player is out at the first touch of any group.
class CrowdAutopilot : public Component {
 public:
  static constexpr float kReplan = 0.25f;    // s between headings
  static constexpr float kDanger = 4;        // m kept from a threat while the group is empty
  static constexpr float kArrived = 4;       // m from the found target, as for the leaders
  static constexpr float kScanArea = 4;      // m, the leaders' grown search
  static constexpr float kScanEvery = 0.5f;  // s between searches while heading for a rival

  // The heading for this frame.
  Vec3 Heading();

 private:
  void Choose();
  void Scan(const GroupData& mine, Vec3 me);
  float nextChoice_ = 0;
  float nextScan_ = 0;
  Vec3 heading_{0, 0, 1};
  Ref<GameObject> target_;
  Vec3 goal_{};
  bool hasGoal_ = false;
};

}  // namespace sg
