/*
 * Steers a group of agents over a shared navigation mesh by wrapping Detour's crowd simulation.
 * Callers add an agent, keep the slot number it returns, request a target and then call Update,
 * which plans paths and moves everyone. The query methods read the state the last calls left
 * behind. Slot access goes through Agent, so a slot that is out of range or empty gives a neutral
 * answer instead of touching Detour's data.
 */
#include "platform/nav/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/nav/nav_mesh_data.h"

namespace sg {
namespace {

constexpr int kMaxStraightPath = 256;
// A new target this close to the current one slides the path's end instead of planning again:
// a follower aiming at its leader every step keeps a valid path (and brakes on it) this way.
constexpr float kSlideTarget = 1.0f;

// Limits the caller's values to ranges Detour can work with. The query ranges scale with the
// radius: 0.5 m looks 6 m around for neighbours and up to 15 m ahead when shortening the path.
dtCrowdAgentParams ToDetour(const NavCrowdParams& p) {
  dtCrowdAgentParams d{};
  d.radius = std::max(0.01f, p.radius);
  d.height = std::max(0.01f, p.height);
  d.maxAcceleration = std::max(0.0f, p.maxAcceleration);
  d.maxSpeed = std::max(0.0f, p.maxSpeed);
  d.collisionQueryRange = d.radius * 12.0f;
  d.pathOptimizationRange = d.radius * 30.0f;
  d.separationWeight = 2.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // Without these flags the agent ignores its neighbours, and the separation weight and avoidance
  // type have no effect.
  if (p.avoidOthers)
    d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(p.avoidanceQuality, 0, 3));
  d.queryFilterType = 0;
  return d;
}

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<const NavMeshData> mesh) : mesh_(std::move(mesh)) {
  crowd_ = dtAllocCrowd();
  // Detour sizes its search box for nearest polygons from this radius, so tripling it lets
  // positions and targets somewhat off the mesh still find it.
  crowd_->init(kMaxAgents, std::max(0.1f, mesh_->settings().agentRadius * 3.0f), &mesh_->mesh());
  // Only polygons with flag bit 0 set can be walked on; ToDetour gives every agent this filter,
  // number 0.
  crowd_->getEditableFilter(0)->setIncludeFlags(1);
  // Avoidance qualities from low to high: more sampled velocities cost more per agent.
  static constexpr unsigned char kQuality[4][3] = {{5, 1, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  for (int i = 0; i < 4; ++i) {
    // Starts from entry 0 to keep Detour's other values. The first pass changes that entry, but
    // each pass overwrites the same four fields, so nothing leaks between qualities.
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = kQuality[i][0];
    params.adaptiveRings = kQuality[i][1];
    params.adaptiveDepth = kQuality[i][2];
    crowd_->setObstacleAvoidanceParams(i, &params);
  }
}

NavCrowd::~NavCrowd() {
  // The body runs before mesh_ is released, so the mesh outlives the crowd that points into it.
  dtFreeCrowd(crowd_);
}

// Returns null for a slot that is out of range or has no active agent.
const dtCrowdAgent* NavCrowd::Agent(int slot) const {
  if (slot < 0 || slot >= crowd_->getAgentCount())
    return nullptr;
  const dtCrowdAgent* agent = crowd_->getAgent(slot);
  return agent != nullptr && agent->active ? agent : nullptr;
}

int NavCrowd::Add(Vec3 position, const NavCrowdParams& params) {
  const dtCrowdAgentParams p = ToDetour(params);
  // Detour returns -1 when every slot is taken, and the other methods treat -1 as an empty slot.
  // Freed slots are reused, so a number kept after Remove may later name a different agent.
  return crowd_->addAgent(&position.x, &p);
}

void NavCrowd::Remove(int slot) {
  if (Agent(slot) != nullptr)
    crowd_->removeAgent(slot);
}

void NavCrowd::SetParams(int slot, const NavCrowdParams& params) {
  if (Agent(slot) == nullptr)
    return;
  const dtCrowdAgentParams p = ToDetour(params);
  crowd_->updateAgentParameters(slot, &p);
}

bool NavCrowd::RequestTarget(int slot, Vec3 target) {
  if (Agent(slot) == nullptr)
    return false;
  // Snaps the target to the mesh. A ref still 0 means no polygon lies in the search box, and the
  // agent keeps its earlier target.
  dtPolyRef ref = 0;
  float nearest[3];
  crowd_->getNavMeshQuery()->findNearestPoly(&target.x, crowd_->getQueryHalfExtents(),
                                             crowd_->getFilter(0), &ref, nearest);
  if (ref == 0)
    return false;
  dtCrowdAgent* a = crowd_->getEditableAgent(slot);
  // Sliding needs a finished path to extend, so a pending or replanning one takes the full request
  // below. Both sides are squared, which avoids a root.
  if (a->targetState == DT_CROWDAGENT_TARGET_VALID && !a->targetReplan &&
      dtVdist2DSqr(a->targetPos, nearest) < kSlideTarget * kSlideTarget) {
    // The crowd's query object is ours alone; Detour only hands it out as const.
    auto* query = const_cast<dtNavMeshQuery*>(crowd_->getNavMeshQuery());
    // The path's end can stop short, at a wall for example. The slide counts only if it ends
    // within 1 cm (1e-4 squared) of the wanted point; otherwise a new path is planned.
    if (a->corridor.moveTargetPosition(nearest, query, crowd_->getFilter(0)) &&
        dtVdist2DSqr(a->corridor.getTarget(), nearest) < 1e-4f) {
      a->targetRef = a->corridor.getLastPoly();
      dtVcopy(a->targetPos, a->corridor.getTarget());
      return true;
    }
  }
  return crowd_->requestMoveTarget(slot, ref, nearest);
}

void NavCrowd::ResetTarget(int slot) {
  if (Agent(slot) != nullptr)
    crowd_->resetMoveTarget(slot);
}

void NavCrowd::ClampVelocity(int slot, float maxSpeed) {
  if (Agent(slot) == nullptr)
    return;
  dtCrowdAgent* a = crowd_->getEditableAgent(slot);
  const float speed = dtVlen(a->vel);
  // Shortens the velocity and keeps its direction: speed 5 with a limit of 2 scales by 0.4. The
  // speed > 0 test prevents a division by zero when the limit is negative.
  if (speed > maxSpeed && speed > 0)
    dtVscale(a->vel, a->vel, std::max(0.0f, maxSpeed) / speed);
}

void NavCrowd::Update(float dt) {
  if (dt > 0)
    crowd_->update(dt, nullptr);
}

Vec3 NavCrowd::position(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  // An empty slot reads as the origin, so the result alone does not prove that the agent exists.
  return a != nullptr ? ToVec(a->npos) : Vec3{};
}

Vec3 NavCrowd::velocity(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  return a != nullptr ? ToVec(a->vel) : Vec3{};
}

Vec3 NavCrowd::desiredVelocity(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  return a != nullptr ? ToVec(a->dvel) : Vec3{};
}

bool NavCrowd::pathPending(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  if (a == nullptr)
    return false;
  // A replan counts as pending even while the agent still follows its old path.
  return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || a->targetReplan;
}

bool NavCrowd::hasTarget(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  return a != nullptr && a->targetState != DT_CROWDAGENT_TARGET_NONE &&
         a->targetState != DT_CROWDAGENT_TARGET_FAILED &&
         a->targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

// Reports complete while a path is pending and when there is no target, so read it together with
// pathPending and hasTarget. Partial means the path ends short of the target.
NavMeshPathStatus NavCrowd::pathStatus(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  if (a == nullptr || a->targetState == DT_CROWDAGENT_TARGET_FAILED)
    return NavMeshPathStatus::kPathInvalid;
  if (a->targetState == DT_CROWDAGENT_TARGET_VALID && a->partial)
    return NavMeshPathStatus::kPathPartial;
  return NavMeshPathStatus::kPathComplete;
}

// Measures along the few corners Detour keeps ahead of the agent. Infinity means they do not reach
// the target, or that no valid path exists yet. Corners 3 m away and then 4 m further, the last
// marked as the end, give 7.
float NavCrowd::NearRemainingDistance(int slot) const {
  const dtCrowdAgent* a = Agent(slot);
  if (a == nullptr || a->targetState != DT_CROWDAGENT_TARGET_VALID)
    return std::numeric_limits<float>::infinity();
  if (a->ncorners == 0)
    return dtVdist2D(a->npos, a->targetPos);
  if ((a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END) == 0)
    return std::numeric_limits<float>::infinity();
  float d = dtVdist(a->npos, &a->cornerVerts[0]);
  for (int i = 1; i < a->ncorners; ++i)
    d += dtVdist(&a->cornerVerts[(i - 1) * 3], &a->cornerVerts[i * 3]);
  return d;
}

void NavCrowd::PathCorners(int slot, NavMeshPath& out) const {
  out.corners.clear();
  out.status = pathStatus(slot);
  const dtCrowdAgent* a = Agent(slot);
  if (a == nullptr || a->targetState != DT_CROWDAGENT_TARGET_VALID)
    return;
  float straight[kMaxStraightPath * 3];
  int count = 0;
  const float* target = a->corridor.getTarget();
  // Pulls the whole corridor into straight segments, at most kMaxStraightPath points. If the query
  // fails, count stays 0 and out has no corners.
  crowd_->getNavMeshQuery()->findStraightPath(a->npos, target, a->corridor.getPath(),
                                              a->corridor.getPathCount(), straight, nullptr,
                                              nullptr, &count, kMaxStraightPath);
  for (int i = 0; i < count; ++i)
    out.corners.push_back(ToVec(&straight[i * 3]));
}

// Tries the cheap nearby measure first and works out the full path only when the target lies
// beyond those corners. No target gives 0; a path still pending has no corners and gives infinity,
// so it cannot pass for an arrival.
float NavCrowd::RemainingDistance(int slot) const {
  const float near = NearRemainingDistance(slot);
  if (std::isfinite(near))
    return near;
  if (!hasTarget(slot))
    return 0;
  NavMeshPath path;
  PathCorners(slot, path);
  if (path.corners.empty())
    return std::numeric_limits<float>::infinity();
  return path.Length();
}

}  // namespace sg
