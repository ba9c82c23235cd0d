/*
 * Ties a game object to a slot in the crowd and carries its movement back to the transform.
 * Enabling registers the agent and asks for placement; Placed carries that out later, when a crowd
 * is first needed. BeforeCrowdStep sends the current settings and braked speed to the crowd, and
 * AfterCrowdStep, which needs the updated crowd, copies position, velocity and facing out. slot_,
 * wantsPlacement_ and hasDestination_ hold the state: a slot of -1 means not placed, and a
 * destination can outlast its slot.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/math/quat.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {
namespace {

// Below this share of its top speed (or 0.1 m/s) an agent keeps its facing: while it creeps the
// last centimetres to its destination, or is nudged by a neighbour, it does not spin round.
constexpr float kTurnSpeedShare = 0.1f;
constexpr float kMinTurnSpeed = 0.1f;
// Closer than this beyond its stopping distance, an agent has arrived and brakes to a halt.
constexpr float kArrived = 0.01f;

// The speed is a separate argument because placement passes the full speed while the crowd step
// passes the braked one.
NavCrowdParams ParamsOf(const NavMeshAgent& a, float maxSpeed) {
  NavCrowdParams p;
  p.radius = a.radius;
  p.height = a.height;
  p.maxSpeed = maxSpeed;
  p.maxAcceleration = a.acceleration;
  p.avoidOthers = a.obstacleAvoidanceType != ObstacleAvoidanceType::kNone;
  // The enum value is shifted down by one to give the quality, so 4 becomes 3; the max keeps 0
  // from turning into -1.
  p.avoidanceQuality = std::max(0, int(a.obstacleAvoidanceType) - 1);
  return p;
}

}  // namespace

void NavMeshAgent::OnEnable() {
  wantsPlacement_ = true;
  reportedOffMesh_ = false;
  NavSystem::Current().Register(*this);
}

void NavMeshAgent::OnDisable() {
  if (NavSystem* system = NavSystem::CurrentOrNull()) {
    // The slot must be given back before slot_ is reset below, or it would stay taken in the
    // crowd.
    if (NavCrowd* crowd = slot_ >= 0 ? system->builtCrowd() : nullptr)
      crowd->Remove(slot_);
    system->Unregister(*this);
  }
  slot_ = -1;
  wantsPlacement_ = false;
  hasDestination_ = false;
}

void NavMeshAgent::OnDestroy() {
  if (NavSystem* system = NavSystem::CurrentOrNull())
    system->Unregister(*this);
}

// Forgets the slot without calling Remove on the crowd. The destination is kept, so a later
// successful Placed heads for it again.
void NavMeshAgent::LeaveCrowd() {
  slot_ = -1;
  if (isActiveAndEnabled())
    wantsPlacement_ = true;
}

// Returns the crowd when the agent holds a slot, trying to get one first if placement is wanted;
// null means that slot_ must not be used.
NavCrowd* NavMeshAgent::Placed() {
  NavSystem* system = NavSystem::CurrentOrNull();
  NavCrowd* crowd = system != nullptr ? system->crowd() : nullptr;
  if (crowd == nullptr)
    return nullptr;
  if (slot_ >= 0)
    return crowd;
  if (!wantsPlacement_)
    return nullptr;
  // Cleared before the attempt, so an agent off the mesh does not repeat the search on every call.
  // OnEnable or LeaveCrowd asks again.
  wantsPlacement_ = false;
  // The crowd works at mesh height, so the offset comes off here and PlaceAt adds it back: a
  // transform at y = 1 with baseOffset 1 has its feet at 0.
  const Vec3 feet = transform().position() - Vec3{0, baseOffset, 0};
  if (PlaceAt(*crowd, feet)) {
    if (hasDestination_)
      crowd->RequestTarget(slot_, destination_);
    return crowd;
  }
  if (!reportedOffMesh_) {
    reportedOffMesh_ = true;
    char line[200];
    std::snprintf(line, sizeof line,
                  "nav: agent \"%s\" is not on the navigation mesh (none within %.1f m of %.2f, "
                  "%.2f, %.2f)",
                  name().c_str(), placementRadius, feet.x, feet.y, feet.z);
    Log::Info(line);
  }
  return nullptr;
}

// Expects that no slot is held, since slot_ is overwritten. When the crowd is full, slot_ ends up
// as -1.
bool NavMeshAgent::PlaceAt(NavCrowd& crowd, Vec3 position) {
  NavMeshHit hit;
  if (!NavMesh::SamplePosition(position, hit, placementRadius))
    return false;
  slot_ = crowd.Add(hit.position, ParamsOf(*this, speed));
  if (slot_ < 0) {
    Log::Info("nav: the crowd is full; agent \"" + name() + "\" stays off the mesh");
    return false;
  }
  if (updatePosition)
    transform().SetPosition(hit.position + Vec3{0, baseOffset, 0});
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavCrowd* crowd = Placed();
  if (crowd == nullptr)
    return false;
  NavMeshHit hit;
  // Targets may lie further off the mesh than the agent itself: with placementRadius 1, height 2
  // and radius 0.5 the reach is 4.
  const float reach = std::max({placementRadius, height * 2, radius * 4});
  if (!NavMesh::SamplePosition(target, hit, reach) || !crowd->RequestTarget(slot_, hit.position))
    return false;
  // Stores the caller's point, not the sampled one that went to the crowd. A refused target leaves
  // both fields as they were.
  destination_ = target;
  hasDestination_ = true;
  return true;
}

Vec3 NavMeshAgent::destination() const {
  return hasDestination_ ? destination_ : transform().position();
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  NavSystem* system = NavSystem::CurrentOrNull();
  if (slot_ >= 0 && system != nullptr && system->builtCrowd() != nullptr)
    system->builtCrowd()->ResetTarget(slot_);
}

bool NavMeshAgent::Warp(Vec3 position) {
  NavSystem* system = NavSystem::CurrentOrNull();
  if (!isActiveAndEnabled() || system == nullptr)
    return false;
  NavCrowd* crowd = system->crowd();
  if (crowd == nullptr)
    return false;
  NavMeshHit hit;
  // Sampled before the old slot is released, so a warp to a spot off the mesh leaves the agent
  // where it is. `position` is taken at feet level, without subtracting baseOffset.
  if (!NavMesh::SamplePosition(position, hit, placementRadius))
    return false;
  if (slot_ >= 0)
    crowd->Remove(slot_);
  slot_ = -1;
  wantsPlacement_ = false;
  if (!PlaceAt(*crowd, hit.position))
    return false;
  // The new slot knows nothing of the old target, so it is requested again.
  if (hasDestination_)
    crowd->RequestTarget(slot_, destination_);
  return true;
}

Vec3 NavMeshAgent::velocity() const {
  const NavCrowd* crowd = PlacedForRead();
  return crowd != nullptr ? crowd->velocity(slot_) : Vec3{};
}

Vec3 NavMeshAgent::desiredVelocity() const {
  const NavCrowd* crowd = PlacedForRead();
  return crowd != nullptr ? crowd->desiredVelocity(slot_) : Vec3{};
}

float NavMeshAgent::remainingDistance() const {
  const NavCrowd* crowd = PlacedForRead();
  if (crowd == nullptr || !hasDestination_)
    return 0;
  // Infinity keeps a caller that compares this with a stopping distance from seeing an arrival
  // before the path is known.
  if (crowd->pathPending(slot_))
    return std::numeric_limits<float>::infinity();
  return crowd->RemainingDistance(slot_);
}

bool NavMeshAgent::pathPending() const {
  const NavCrowd* crowd = PlacedForRead();
  return crowd != nullptr && hasDestination_ && crowd->pathPending(slot_);
}

bool NavMeshAgent::hasPath() const {
  const NavCrowd* crowd = PlacedForRead();
  return crowd != nullptr && hasDestination_ && crowd->hasTarget(slot_) &&
         !crowd->pathPending(slot_);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  const NavCrowd* crowd = PlacedForRead();
  if (crowd == nullptr)
    return NavMeshPathStatus::kPathInvalid;
  return hasDestination_ ? crowd->pathStatus(slot_) : NavMeshPathStatus::kPathComplete;
}

bool NavMeshAgent::isOnNavMesh() const {
  return PlacedForRead() != nullptr;
}

void NavMeshAgent::GetPath(NavMeshPath& path) const {
  path.corners.clear();
  path.status = NavMeshPathStatus::kPathInvalid;
  const NavCrowd* crowd = PlacedForRead();
  if (crowd != nullptr && hasDestination_)
    crowd->PathCorners(slot_, path);
}

float NavMeshAgent::BrakedSpeed(const NavCrowd& crowd) const {
  if (isStopped)
    return 0;
  if (!hasDestination_)
    return speed;
  const float left = crowd.NearRemainingDistance(slot_);
  // Infinity means that the target is beyond the next few corners, too far away to brake for.
  if (!std::isfinite(left))
    return speed;
  const float beyondStop = left - stoppingDistance;
  // Halts the agent even with autoBraking off, and keeps the root below from a negative argument.
  // Further out, acceleration 8 with 0.25 left gives sqrt(2 * 8 * 0.25) = 2.
  if (beyondStop <= kArrived)
    return 0;
  // The speed from which braking at `acceleration` just stops at the stopping distance.
  return autoBraking ? std::min(speed, std::sqrt(2 * std::max(acceleration, 0.01f) * beyondStop))
                     : speed;
}

void NavMeshAgent::BeforeCrowdStep(NavCrowd& crowd) {
  if (Placed() == nullptr)
    return;
  // Sent on every step, so changes to speed, radius or acceleration take effect without another
  // call.
  crowd.SetParams(slot_, ParamsOf(*this, BrakedSpeed(crowd)));
  // Speed 0 with acceleration 0 (a match that has ended) must stop the agent, not let it coast.
  crowd.ClampVelocity(slot_, speed);
}

void NavMeshAgent::AfterCrowdStep(NavCrowd& crowd, float dt) {
  if (slot_ < 0)
    return;
  // Avoidance may pick a velocity a step's acceleration above the speed; never report or pass on
  // more than the speed.
  crowd.ClampVelocity(slot_, speed);
  const Vec3 feet = crowd.position(slot_);
  const Vec3 v = crowd.velocity(slot_);
  if (updatePosition) {
    // Standing agents leave their transforms untouched, so the physics world has nothing to
    // bring up to date for them and their bodies may sleep.
    const Vec3 placed = feet + Vec3{0, baseOffset, 0};
    // An exact comparison: the smallest movement is still written.
    if (placed != transform().position())
      transform().SetPosition(placed);
    if (Rigidbody* body = gameObject().GetComponent<Rigidbody>();
        body != nullptr && body->enabled() && !body->isKinematic() && body->velocity() != v)
      body->SetVelocity(v);
  }
  // Height is dropped so that an agent on a slope turns about the vertical and does not tilt.
  const Vec3 flat{v.x, 0, v.z};
  // With speed 3.5 the limit is 0.35; with speed 0.5 the floor of 0.1 applies. The floor also
  // keeps a zero vector away from Normalized.
  if (updateRotation && flat.Length() > std::max(kMinTurnSpeed, kTurnSpeedShare * speed)) {
    const Quat facing = Quat::LookRotation(flat.Normalized());
    // Turns by a limited step: an angularSpeed of 120 and a dt of 0.02 allow at most 2.4.
    transform().SetRotation(Quat::RotateTowards(transform().rotation(), facing, angularSpeed * dt));
  }
}

}  // namespace sg
