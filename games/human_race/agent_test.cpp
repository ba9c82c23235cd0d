/*
 * Steers a navigation agent towards a target that may move, which is why the destination is set
 * again on every frame. Animation is handled separately, so the figure can still turn idle without
 * an agent.
 */
#include "games/human_race/agent_test.h"

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/nav/nav_mesh_agent.h"

namespace sg {

void AgentTest::Start() {
  agent_ = gameObject().GetComponent<NavMeshAgent>();
  // An animator assigned in the scene wins over the search.
  if (!anim)
    anim = gameObject().GetComponentInChildren<Animator>();
  if (anim)
    anim->SetTrigger("Run");
}

void AgentTest::Update() {
  if (!target)
    return;
  if (agent_ && agent_->isActiveAndEnabled())
    agent_->SetDestination(target->transform().position());
  if (!anim)
    return;
  if (Vec3::Distance(transform().position(), target->transform().position()) <= kIdleDistance)
    anim->SetTrigger("Idle");
}

}  // namespace sg
