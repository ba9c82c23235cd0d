/*
 * Drives a computer group's leader: the scan trigger supplies a target, the agent walks to it, and
 * arrival starts the next scan. The group record has to be in data before Start, which wears its
 * material and hands it to the trigger. Touched followers are passed to crowd_contacts with a flag
 * telling whether the warm-up is over.
 */
#include "games/crowd/leader.h"

#include "common/animation_controller.h"
#include "games/crowd/crowd_contacts.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/search_trigger.h"
#include "games/crowd/skinned_meshes.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/time/time.h"

namespace sg {

void Leader::Start() {
  ChangeMaterial();
  if (scanTrigger)
    scanTrigger->group = data;
  if (animationController)
    animationController->currentAnimState = AnimationController::kRun;
  TimeStarted = Time::time();
}

void Leader::ChangeMaterial() {
  if (!data || !data->leaderMaterial)
    return;
  SkinnedMeshes::Wear(gameObject(), data->leaderMaterial);
  // The record is shared, so this colour also reaches the particle bursts of joining followers and
  // the ranking lines.
  data->groupColor = data->leaderMaterial->color();
}

void Leader::FixedUpdate() {
  if (!agent)
    return;
  // This case must return before the end of the method, which would set the running speed again.
  if (CrowdManager::matchEnded) {
    agent->speed = 0;
    agent->acceleration = 0;
    if (animationController)
      animationController->currentAnimState = AnimationController::kIdle;
    return;
  }
  if (!CrowdManager::matchStarted)
    return;
  if (scanTrigger && scanTrigger->target) {
    const Vec3 at = scanTrigger->target->transform().position();
    if (Vec3::Distance(transform().position(), at) > kArrived) {
      // Asked again only once the target has moved: the same spot again would change nothing.
      if ((at - agent->destination()).SqrLength() > kRetarget * kRetarget)
        agent->SetDestination(at);
    } else {
      if (GameObject* player = CrowdManager::PlayerLeader())
        agent->SetDestination(player->transform().position());
      scanTrigger->StartScan();
    }
  }
  agent->speed = float(followingSpeed);
  agent->acceleration = float(followingAccel);
}

void Leader::OnTriggerEnter(Collider& other) {
  if (CrowdManager::matchEnded || !data)
    return;
  Follower* touched = crowd_contacts::TouchedFollower(other);
  if (touched == nullptr)
    return;
  // A leader started at 12 s is ready from 17 s on.
  const bool ready = Time::time() - TimeStarted >= kWarmUp;
  crowd_contacts::Touch(crowd_rules::Toucher::kComputerLeader, ready, data, *touched);
}

}  // namespace sg
