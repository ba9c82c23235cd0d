#pragma once

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

class AnimationController;
class NavMeshAgent;
class ParticleController;
class Rigidbody;

// A person of the city: free, it wanders between waypoints; once a group has it, it runs behind
// the group's leader and recruits or steals others by touching them.
class Follower : public Component {
 public:
  Follower();

  Ref<NavMeshAgent> agent;
  Ref<GameObject> target;
  bool isFollowingLeader = false;
  MaterialPtr thisMaterial;
  GroupRef data;  // none while free
  Ref<AnimationController> animationController;
  Ref<Rigidbody> rb;
  int walkingSpeed = 4;
  int walkingAccel = 4;
  int FolowingSpeed = 8;
  int FolowingAccel = 8;
  Ref<ParticleController> particle;
  float timeSinceGotLeader = 0;
  float lastSetTime = 0;

  // Followers made since the last reset (the manager's wake, the restart and back buttons). It
  // only grows: followers never leave play.
  static int TotalFollowersCount;
  // The look of a free person.
  static MaterialPtr freeMaterial;

  static constexpr float kNear = 2;              // a free follower picks its next waypoint
  static constexpr float kResetPath = 3;         // s between a free follower's destinations
  static constexpr float kJoinedGrace = 1;       // s before a new member recruits by itself
  static constexpr float kMaterialDelay = 0.7f;  // s before a new member wears its colours
  static constexpr float kRetarget = 0.3f;       // m the leader moves before a new destination

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void FindOneNode();
  // Takes on `data`'s group: colours, following, the leader as target.
  void ChangeMaterial();
  // Joins `group` (recruited or stolen): the group, its layer and its look.
  void Join(const GroupRef& group);

 private:
  void WearRemembered();
};

}  // namespace sg
