#include "games/human_race/agent_test.h"

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"

namespace sg {

void AgentTest::Start() {
  if (!anim)
    anim = gameObject().GetComponentInChildren<Animator>();
  if (anim)
    anim->SetTrigger("Run");
}

void AgentTest::Update() {
  if (!target || !anim)
    return;
  if (Vec3::Distance(transform().position(), target->transform().position()) <= kIdleDistance)
    anim->SetTrigger("Idle");
}

}  // namespace sg
