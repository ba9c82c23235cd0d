/*
 * Moves a person in one of two modes, chosen by isFollowingLeader: strolling between random
 * waypoints, or running after the group's leader. Join stores the shared group record, then
 * ChangeMaterial copies the leader into target and flips the mode, so the next physics step steers
 * differently. Touches made while following go to crowd_contacts together with the follower's own
 * group.
 */
#include "games/crowd/follower.h"

#include <string>

#include "common/animation_controller.h"
#include "games/crowd/crowd_contacts.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/particle_controller.h"
#include "games/crowd/skinned_meshes.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/collider.h"
#include "platform/time/time.h"

namespace sg {

int Follower::TotalFollowersCount = 0;
MaterialPtr Follower::freeMaterial;

Follower::Follower() {
  // ChangeMaterial schedules the method by this string, so the two must match.
  Expose("WearRemembered", [this] { WearRemembered(); });
}

void Follower::Start() {
  isFollowingLeader = false;
  ++TotalFollowersCount;
  if (CrowdManager::instance)
    CrowdManager::instance->AddFollower(*this);
  gameObject().SetName("Follower " + std::to_string(TotalFollowersCount));
  if (!target)
    FindOneNode();
  // If this is skipped, lastSetTime stays 0 and FixedUpdate sets the first destination once the
  // clock passes kResetPath.
  if (agent && agent->isOnNavMesh() && target) {
    agent->SetDestination(target->transform().position());
    lastSetTime = Time::time();
  }
  SkinnedMeshes::Wear(gameObject(), freeMaterial);
}

void Follower::FindOneNode() {
  if (GameObject* node = WaypointRegistry::RandomNode())
    target = node;
}

void Follower::FixedUpdate() {
  if (CrowdManager::matchEnded) {
    isFollowingLeader = false;
    return;
  }
  if (!agent)
    return;
  AnimationController* anim = animationController.get();
  if (!isFollowingLeader) {
    // Only target changes here; the agent keeps its old destination until more than 3 s have
    // passed since lastSetTime.
    if (target && Vec3::Distance(transform().position(), target->transform().position()) < kNear)
      FindOneNode();
    if (anim != nullptr)
      anim->currentAnimState = AnimationController::kWalk;
    if (target && Time::time() - lastSetTime > kResetPath) {
      agent->SetDestination(target->transform().position());
      lastSetTime = Time::time();
    }
    agent->speed = float(walkingSpeed);
    agent->acceleration = float(walkingAccel);
    agent->updateRotation = true;
    // Free people stroll apart; only a group's crowd needs to keep its members from merging.
    agent->obstacleAvoidanceType = ObstacleAvoidanceType::kNone;
    return;
  }
  if (anim != nullptr)
    anim->currentAnimState = AnimationController::kRun;
  agent->speed = float(FolowingSpeed);
  agent->acceleration = float(FolowingAccel);
  // The agent must not turn the body, because the end of this method copies the leader's rotation.
  agent->updateRotation = false;
  agent->obstacleAvoidanceType = ObstacleAvoidanceType::kLowQuality;
  if (!target)
    return;
  // The leader's position as it is now; asking again for a spot a hand's width from the last
  // one would change nothing but cost a search.
  const Vec3 leaderAt = target->transform().position();
  if ((leaderAt - agent->destination()).SqrLength() > kRetarget * kRetarget)
    agent->SetDestination(leaderAt);
  transform().SetRotation(target->transform().rotation());
}

void Follower::OnTriggerEnter(Collider& other) {
  if (CrowdManager::matchEnded || !isFollowingLeader || !data)
    return;
  auto* touched = crowd_contacts::TouchedFollower(other);
  if (touched == nullptr || touched == this)
    return;
  // A member that joined at 10 s is ready only after 11 s. Being stolen restarts the wait, since
  // ChangeMaterial sets the time again.
  const bool ready = Time::time() - timeSinceGotLeader > kJoinedGrace;
  crowd_contacts::Touch(crowd_rules::Toucher::kFollower, ready, data, *touched);
}

void Follower::Join(const GroupRef& group) {
  // The record must be stored before ChangeMaterial, which returns early without one.
  data = group;
  gameObject().SetLayer(group->PhysicsLayerID);
  ChangeMaterial();
}

void Follower::ChangeMaterial() {
  if (!data)
    return;
  if (particle)
    particle->PlayParticle(data->groupColor);
  isFollowingLeader = true;
  thisMaterial = data->leaderMaterial;
  target = data->groupLeader;
  timeSinceGotLeader = Time::time();
  // thisMaterial is read when the delay ends, so a follower stolen again within 0.7 s puts on the
  // newest group's material.
  Invoke("WearRemembered", kMaterialDelay);
}

void Follower::WearRemembered() {
  SkinnedMeshes::Wear(gameObject(), thisMaterial);
}

}  // namespace sg
