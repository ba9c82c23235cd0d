#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/nav/nav_mesh.h"

namespace sg {

class NavCrowd;
class NavSystem;

enum class ObstacleAvoidanceType { kNone, kLowQuality, kMediumQuality, kGoodQuality, kHighQuality };

// A walker on the scene's navigation mesh, steered by the crowd in the fixed step with avoidance
// of the other agents. Its object's position is the agent's feet (plus baseOffset).
//
// While enabled and on the mesh, the agent owns its object's position: it writes it after every
// crowd step, so a position written by game code is overwritten (use Warp to move an agent). A
// dynamic Rigidbody on the object is given the agent's velocity, so contacts see the motion.
// Disable the agent to let physics or code move the object (a thrown or knocked-down character);
// enabling it again snaps the object to the nearest mesh point within placementRadius, or, when
// there is none, leaves it where it is with isOnNavMesh() false and one log line.
//
// Settings are read at every step: writing speed or acceleration takes effect at the next one.
class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;          // top speed, m/s
  float angularSpeed = 120;    // turning, degrees per second
  float acceleration = 8;      // m/s², also the braking rate
  float stoppingDistance = 0;  // stops this far from the destination
  bool autoBraking = true;     // slows down to stop at the destination rather than overshoot
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;        // the object's origin above the agent's feet
  bool updatePosition = true;  // false: the agent moves, its object does not follow
  bool updateRotation = true;  // false: the object keeps the rotation code gives it
  bool isStopped = false;      // brakes to a halt, keeping its path
  float placementRadius = 2;   // how far enabling or Warp looks for the mesh
  ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::kMediumQuality;

  // Heads for the mesh point nearest `target`. False (and the call is dropped) when the agent is
  // not on the mesh or no mesh is near the target.
  bool SetDestination(Vec3 target);
  // The last destination asked for (the object's position when none was).
  Vec3 destination() const;
  void ResetPath();
  // Moves the agent to the mesh point nearest `position`, keeping its destination.
  bool Warp(Vec3 position);

  Vec3 velocity() const;
  Vec3 desiredVelocity() const;
  // Along the path to the destination; 0 without one, infinity while it is being planned.
  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const;
  NavMeshPathStatus pathStatus() const;
  bool isOnNavMesh() const;
  // Corners from the agent to its destination (empty without a path).
  void GetPath(NavMeshPath& path) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavSystem;
  // Called by the system around each crowd update.
  void BeforeCrowdStep(NavCrowd& crowd);
  void AfterCrowdStep(NavCrowd& crowd, float dt);
  // The crowd went away (a rebuilt mesh, a scene unload): place again at the next use.
  void LeaveCrowd();
  // Puts the agent on the mesh if it is waiting for that; returns the crowd when it is on.
  NavCrowd* Placed();
  NavCrowd* PlacedForRead() const { return const_cast<NavMeshAgent*>(this)->Placed(); }
  bool PlaceAt(NavCrowd& crowd, Vec3 position);
  float BrakedSpeed(const NavCrowd& crowd) const;

  int slot_ = -1;
  bool wantsPlacement_ = false;
  bool reportedOffMesh_ = false;
  bool hasDestination_ = false;
  Vec3 destination_{};
};

}  // namespace sg
