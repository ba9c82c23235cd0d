#pragma once

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AnimationController;
class NavMeshAgent;
class SearchTrigger;

// A computer group's leader: it scans, walks to what its search found, and on arrival turns
// toward the player's leader and scans again. It recruits and steals by touching followers once
// it has been out for a few seconds.
class Leader : public Component {
 public:
  int followingSpeed = 6;
  int followingAccel = 8;
  Ref<SearchTrigger> scanTrigger;
  Ref<NavMeshAgent> agent;
  Ref<AnimationController> animationController;
  GroupRef data;
  float TimeStarted = 0;

  static constexpr float kWarmUp = 5;       // s before its touches count
  static constexpr float kArrived = 4;      // m from the found target
  static constexpr float kRetarget = 0.3f;  // m the target moves before a new destination

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  // Wears the group's material and records its colour.
  void ChangeMaterial();
};

}  // namespace sg
