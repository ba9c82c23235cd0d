#pragma once

#include <memory>

#include "platform/math/vec.h"
#include "platform/nav/nav_mesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace sg {

class NavMeshData;

// What an agent asks of the crowd each step.
struct NavCrowdParams {
  float radius = 0.5f;
  float height = 2;
  float maxSpeed = 3.5f;
  float maxAcceleration = 8;
  bool avoidOthers = true;
  int avoidanceQuality = 2;  // 0 .. 3, low to high
};

// DetourCrowd over one mesh: slots for agents, steering with avoidance, one update per fixed
// step. The update visits agents in slot order; a freed slot is reused by the next agent added,
// so the same sequence of additions, removals and requests always gives the same motion.
class NavCrowd {
 public:
  static constexpr int kMaxAgents = 512;

  explicit NavCrowd(std::shared_ptr<const NavMeshData> mesh);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  const NavMeshData& mesh() const { return *mesh_; }

  // A slot for an agent at `position` (already on the mesh), or -1 when the crowd is full.
  int Add(Vec3 position, const NavCrowdParams& params);
  void Remove(int slot);
  void SetParams(int slot, const NavCrowdParams& params);
  // Heads for `target` (a mesh point); false when it is not on the mesh.
  bool RequestTarget(int slot, Vec3 target);
  void ResetTarget(int slot);
  // Scales the agent's current velocity down to `maxSpeed` (an agent never outruns its speed,
  // even when its acceleration is too low to brake).
  void ClampVelocity(int slot, float maxSpeed);

  void Update(float dt);

  Vec3 position(int slot) const;
  Vec3 velocity(int slot) const;
  Vec3 desiredVelocity(int slot) const;
  bool pathPending(int slot) const;
  bool hasTarget(int slot) const;
  NavMeshPathStatus pathStatus(int slot) const;
  // Along the path to the target; 0 when there is none.
  float RemainingDistance(int slot) const;
  // The distance left when the target is among the next few corners, else infinity. Cheap: no
  // search, used every step for braking.
  float NearRemainingDistance(int slot) const;
  // The corners from the agent to its target, for the debug view.
  void PathCorners(int slot, NavMeshPath& out) const;

 private:
  const dtCrowdAgent* Agent(int slot) const;

  std::shared_ptr<const NavMeshData> mesh_;
  dtCrowd* crowd_ = nullptr;
};

}  // namespace sg
