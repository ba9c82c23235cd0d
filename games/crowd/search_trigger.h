#pragma once

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

// A computer leader's search: a trigger volume under the leader that grows to the scan area and
// back, noticing a free follower or one of a smaller group. The leader walks to what it found
// (or, finding nothing, to a random waypoint).
class SearchTrigger : public Component {
 public:
  int scanArea = 5;
  Ref<GameObject> target;
  Vec3 startingScale{1, 1, 1};
  GroupRef group;
  bool scanning = false;

  static constexpr float kGrowth = 50;  // scale units a second

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void StartScan();
  void EndScan();
};

}  // namespace sg
