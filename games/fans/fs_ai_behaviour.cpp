/*
 * Steers a character between two kinds of goal: a random wander point, or the spot where a fan was
 * when it was noticed. Trigger contact sets the tracked spot, and Update passes the current goal
 * to the agent through HeadFor. A rise in the slot count or a nearly stationary agent ends
 * tracking.
 */
#include "games/fans/fs_ai_behaviour.h"

#include "games/fans/control_script.h"
#include "games/fans/fans_keys.h"
#include "games/fans/fs_global.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/collider.h"
#include "platform/random/random.h"

namespace sg {

namespace {
constexpr float kRadiusMin = 30, kRadiusMax = 70;
}  // namespace

void FSAiBehaviour::Start() {
  wanderRadius = Random::Range(kRadiusMin, kRadiusMax);
  control_ = gameObject().GetComponent<ControlScript>();
  if (control_ != nullptr)
    StoredMINIBOTCOLLECTED = control_->NextSlot;
  wanderPoint = NewWanderPoint();
}

Vec3 FSAiBehaviour::NewWanderPoint() const {
  const Vec3 at = transform().position();
  const Vec3 guess = at + Random::insideUnitSphere() * wanderRadius;
  NavMeshHit hit;
  // With no walkable point in range the character's own position is returned, which counts as
  // arrived, so a wandering character draws again on the next update.
  if (!NavMesh::SamplePosition(guess, hit, wanderRadius, NavMesh::kAllAreas))
    return at;
  return {hit.position.x, at.y, hit.position.z};
}

void FSAiBehaviour::HeadFor(Vec3 point) {
  if (!agent)
    return;
  agent->speed = wanderSpeed;
  // Setting the same destination again plans nothing new.
  if (hasHeading_ && heading_ == point)
    return;
  heading_ = point;
  // A false result leaves hasHeading_ unset, so the same point is requested again on the next
  // call.
  hasHeading_ = agent->SetDestination(point);
}

void FSAiBehaviour::Update() {
  if (!FSGlobal::gamestart)
    return;
  if (tracking) {
    HeadFor(trackedPoint);
  } else {
    Vec3 offset = wanderPoint - transform().position();
    offset.y = 0;
    if (offset.Length() < kArrived)
      wanderPoint = NewWanderPoint();
    else
      HeadFor(wanderPoint);
  }
  if (control_ != nullptr && control_->NextSlot > StoredMINIBOTCOLLECTED) {
    tracking = false;
    StoredMINIBOTCOLLECTED = control_->NextSlot;
  }
  if (agent && agent->velocity().Length() < kStuckSpeed) {
    tracking = false;
    wanderPoint = NewWanderPoint();
  }
}

void FSAiBehaviour::OnCollisionEnter(const Collision&) {
  wanderPoint = NewWanderPoint();
}

void FSAiBehaviour::OnTriggerEnter(Collider& other) {
  if (tracking || !other.gameObject().CompareTag(fans_keys::kFanTag))
    return;
  tracking = true;
  // The position is copied once: a fan that moves on is not chased.
  trackedPoint = other.transform().position();
}

}  // namespace sg
