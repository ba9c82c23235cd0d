/*
 * Builds a small navigation scene in code and checks the walking figure at two moments: after one
 * frame, when it must have started running, and after eight seconds, when it must have arrived and
 * gone idle. The floor's top lies at y = 0, level with the walker and its target.
 */
#include <gtest/gtest.h>

#include "games/human_race/agent_test.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics3d/box_collider.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using WalkerFigureTest = testing::EngineFixture;

// The walker test figure walks to its target on the mesh and idles once within 2 units.
TEST_F(WalkerFigureTest, WalksToItsTargetAndIdlesThere) {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
  GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({8, 0, 6});
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().SetPosition({-8, 0, -6});
  walker->AddComponent<NavMeshAgent>();
  auto* figure = walker->AddComponent<AgentTest>();
  // Assigned before the first frame, since Run is already expected after it.
  figure->target = target;
  auto* anim = GameObject::Create("Chr", walker)->AddComponent<Animator>();

  Frame();
  EXPECT_TRUE(anim->GetTrigger("Run"));
  EXPECT_FALSE(anim->GetTrigger("Idle"));
  // The start is 20 units from the target, so stopping within 2 takes at least 18 units of
  // walking, an average of 2.25 units a second or more.
  RunSeconds(8);
  EXPECT_LE(Vec3::Distance(walker->transform().position(), target->transform().position()),
            AgentTest::kIdleDistance);
  EXPECT_TRUE(anim->GetTrigger("Idle"));
}

}  // namespace
}  // namespace sg
