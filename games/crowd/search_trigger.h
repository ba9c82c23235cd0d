#pragma once

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

#include <vector>

namespace sg {

class Follower;

// A computer leader's search: a sphere under the leader that grows to the scan area and back,
// noticing a free follower or one of a smaller group as it reaches them. The leader walks to
// what it found (or, finding nothing, to a random waypoint).
//
// The sphere is measured against the followers directly rather than as a physics trigger: one
// that changes size every frame would make the physics world rebuild its shape before every
// query and step, for every leader.
class SearchTrigger : public Component {
 public:
  int scanArea = 5;
  Ref<GameObject> target;
  Vec3 startingScale{1, 1, 1};
  GroupRef group;
  bool scanning = false;
  float radius = 0.8f;         // at scale 1
  float followerReach = 0.5f;  // the followers' own touch radius

  static constexpr float kGrowth = 50;  // scale units a second

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void StartScan();
  void EndScan();
  // A follower came within the sphere.
  void OnFollowerEnter(Follower& follower);

 private:
  void Sense();
  std::vector<bool> inside_;  // per follower of the match, in the manager's order
};

}  // namespace sg
