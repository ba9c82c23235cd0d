/*
 * Drops one ball onto a trigger box that carries the cleaner and another ten units to its side,
 * then lets physics run for two seconds. Just the ball that meets the trigger may disappear.
 */
#include "shell/display/trigger_cleaner.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class TriggerCleanerTest : public testing::EngineFixture {};

GameObject* FallingBall(const char* name, Vec3 at) {
  GameObject* ball = GameObject::Create(name);
  ball->transform().SetPosition(at);
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>();
  return ball;
}

TEST_F(TriggerCleanerTest, DestroysWhateverEntersItsTriggerAndNothingElse) {
  GameObject* pit = GameObject::Create("Pit");
  pit->transform().SetPosition({0, -3, 0});
  auto* box = pit->AddComponent<BoxCollider2D>();
  box->SetSize({4, 1});
  box->SetIsTrigger(true);
  pit->AddComponent<TriggerCleaner>();
  // A Ref tests false once its object is destroyed, so the checks after the run never follow a
  // dangling pointer.
  Ref<GameObject> inside = FallingBall("falls in", {0, 0, 0});
  Ref<GameObject> beside = FallingBall("falls past", {10, 0, 0});
  Ref<GameObject> pitRef = pit;
  RunSeconds(2);
  EXPECT_FALSE(inside);
  EXPECT_TRUE(beside);
  EXPECT_TRUE(pitRef);
}

}  // namespace
}  // namespace sg
