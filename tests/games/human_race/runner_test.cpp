#include <gtest/gtest.h>

#include "games/human_race/character_movement.h"
#include "games/human_race/direction_trigger.h"
#include "games/human_race/high_jump_platform.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics.h"
#include "support/engine_fixture.h"
#include "tests/games/human_race/runner_scene.h"

namespace sg {
namespace {

using testing::RunnerScene;

class RunnerTest : public testing::EngineFixture {
 protected:
  // Lets the runner settle on the floor, still frozen as the race start leaves it.
  CharacterMovement& Settled(RunnerScene& scene) {
    Frames(10);
    return *scene.runner;
  }
};

TEST_F(RunnerTest, WakesUpFrozenFacingItsDirection) {
  RunnerScene scene;
  EXPECT_TRUE(scene.runner->freeze);
  EXPECT_FLOAT_EQ(scene.runner->transform().eulerAngles().y, 90);
  const float x = scene.runner->transform().position().x;
  Frames(30);
  EXPECT_FLOAT_EQ(scene.runner->transform().position().x, x);  // frozen: no running
  EXPECT_TRUE(scene.runner->isGrounded);
}

TEST_F(RunnerTest, JumpRequestsAreGatedByFreezeAndTheCount) {
  struct Case {
    const char* what;
    bool frozen;
    int jumpsLeft;
    int requests;
    bool takesOff;
    int jumpsAfter;
  };
  const Case cases[] = {
      {"frozen runner ignores requests", true, 2, 1, false, 2},
      {"no jumps left", false, 0, 1, false, 0},
      {"one request, one jump", false, 2, 1, true, 1},
      {"a request while one is pending is absorbed", false, 2, 3, true, 1},
      {"the last jump", false, 1, 1, true, 0},
  };
  for (const Case& c : cases) {
    RunnerScene scene(-5);
    CharacterMovement& r = Settled(scene);
    r.freeze = c.frozen;
    r.jumpCount = c.jumpsLeft;
    for (int i = 0; i < c.requests; ++i)
      r.Jump();
    Frame();
    EXPECT_EQ(r.moveDirection.y > 0, c.takesOff) << c.what;
    EXPECT_EQ(r.jumpCount, c.jumpsAfter) << c.what;
    EXPECT_FALSE(r.jump) << c.what;
    for (GameObject* go :
         {GameObject::Find("Floor"), GameObject::Find("Wall"), GameObject::Find("Runner")})
      DestroyImmediate(go);
  }
}

TEST_F(RunnerTest, GravityIsAddedOncePerFrameAndTheGroundHoldsMinusOne) {
  RunnerScene scene(-5, false);
  CharacterMovement& r = Settled(scene);
  EXPECT_FLOAT_EQ(r.moveDirection.y, CharacterMovement::kGroundedFallSpeed);
  r.freeze = false;
  r.Jump();
  Frame();
  EXPECT_FLOAT_EQ(r.moveDirection.y, 18.5f);
  // In the air the vertical speed drops by gravity × factor every frame, with no frame time in it.
  const float step = Physics::gravity().y * r.gravityMultiplyier;
  for (int i = 1; i <= 5; ++i) {
    Frame();
    EXPECT_NEAR(r.moveDirection.y, 18.5f + step * float(i), 1e-4f) << "frame " << i;
  }
}

TEST_F(RunnerTest, APadLaunchOverridesAJumpOfTheSameFrameAndKeepsTheCount) {
  RunnerScene scene(-5);
  CharacterMovement& r = Settled(scene);
  r.freeze = false;
  r.jumpCount = 0;
  r.highJump = true;
  Frame();
  EXPECT_FLOAT_EQ(r.moveDirection.y, CharacterMovement::kHighJumpSpeed);
  EXPECT_EQ(r.jumpCount, 0);
  Frames(40);
  r.jumpCount = 2;
  r.Jump();
  r.highJump = true;
  Frame();
  EXPECT_FLOAT_EQ(r.moveDirection.y, CharacterMovement::kHighJumpSpeed);
  EXPECT_EQ(r.jumpCount, 1);  // the jump of that frame was taken, then overridden
}

TEST_F(RunnerTest, APadInTheSceneLaunchesEveryRunnerThatEntersIt) {
  RunnerScene scene(-5, false);
  GameObject* pad = GameObject::Create("Pad");
  pad->transform().SetPosition({-3, 0.1f, 0});
  auto* box = pad->AddComponent<BoxCollider>();
  box->SetSize({1, 0.2f, 3});
  box->SetIsTrigger(true);
  pad->AddComponent<HighJumpPlatform>();
  CharacterMovement& r = Settled(scene);
  r.jumpCount = 0;
  r.freeze = false;
  float highest = 0;
  for (int i = 0; i < 90; ++i) {
    Frame();
    highest = std::max(highest, r.transform().position().y);
  }
  EXPECT_GT(highest, 6);  // a launch of 30 rises about 7.6 units at the course tuning
}

TEST_F(RunnerTest, AWallStopsTheRunnerAndItSlidesDownNoFasterThanFourUnits) {
  RunnerScene scene(RunnerScene::kWallX - 3);
  CharacterMovement& r = Settled(scene);
  r.freeze = false;
  Frames(60);
  ASSERT_TRUE(r.isSliding);
  const float stopX = r.transform().position().x;
  EXPECT_GE(stopX, RunnerScene::kWallX - CharacterMovement::kWallRayLength);
  EXPECT_FLOAT_EQ(r.moveDirection.x, 0);
  // Up the wall with a straight jump's worth of speed, then let it fall along it.
  r.transform().SetPosition({stopX, 8, 0});
  r.moveDirection.y = 0;
  float fastestFall = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (r.isSliding)
      fastestFall = std::min(fastestFall, r.moveDirection.y);
  }
  EXPECT_FLOAT_EQ(fastestFall, CharacterMovement::kWallSlideFallSpeed);
}

TEST_F(RunnerTest, AWallJumpTurnsTheRunnerBeforeItTakesOffAndTheSecondJumpTurnsItAgain) {
  RunnerScene scene(RunnerScene::kWallX - 1.2f);
  // A chimney 2.5 wide: the far wall's face is at kWallX - 2.5.
  RunnerScene::Block("FarWall", {RunnerScene::kWallX - 3.0f, 10, 0}, {1, 20, 3});
  CharacterMovement& r = Settled(scene);
  r.freeze = false;
  Frames(60);
  ASSERT_TRUE(r.isSliding);
  r.Jump();
  Frame();
  EXPECT_FALSE(r.movingRight);
  EXPECT_FLOAT_EQ(r.transform().eulerAngles().y, 270);
  EXPECT_FLOAT_EQ(r.moveDirection.y, r.jumpForce);
  EXPECT_EQ(r.jumpCount, 1);
  // It crosses to the far wall, which it meets sliding; the last jump takes it back.
  Frame();
  EXPECT_FALSE(r.isSliding);
  for (int i = 0; i < 60 && !r.isSliding; ++i)
    Frame();
  EXPECT_GT(r.transform().position().y, 2);  // met high up the far wall
  ASSERT_TRUE(r.isSliding);
  r.Jump();
  Frame();
  EXPECT_TRUE(r.movingRight);
  EXPECT_EQ(r.jumpCount, 0);
}

TEST_F(RunnerTest, DirectionZonesTurnOnlyRunnersThatRunTheOtherWay) {
  struct Case {
    float yaw;
    Direction zone;
    bool turns;
  };
  const Case cases[] = {
      {90, Direction::right, false},    {90, Direction::left, true},
      {270, Direction::right, true},    {270, Direction::left, false},
      {89.99f, Direction::right, true},  // only exactly 90° counts as running right
      {89.99f, Direction::left, false}, {180, Direction::right, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DirectionTrigger::MustTurn(c.yaw, c.zone), c.turns) << c.yaw;

  // In the scene: a runner entering a "left" zone leaves it running left.
  RunnerScene scene(-6, false);
  GameObject* zone = GameObject::Create("Zone");
  zone->transform().SetPosition({-3, 1, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({1, 2, 3});
  box->SetIsTrigger(true);
  zone->AddComponent<DirectionTrigger>()->direction = Direction::left;
  CharacterMovement& r = Settled(scene);
  r.freeze = false;
  Frames(60);
  EXPECT_FALSE(r.movingRight);
  EXPECT_LT(r.transform().position().x, -4);
}

TEST_F(RunnerTest, OverlappingBoostsGiveTheBaseSpeedBackWhenTheLastEnds) {
  RunnerScene scene(-5, false);
  CharacterMovement& r = Settled(scene);
  r.gameObject().SetTag("Player");
  r.SpeedBtn();
  EXPECT_FLOAT_EQ(r.moveSpeed, CharacterMovement::kBoostSpeed);
  RunSeconds(4);
  r.SpeedBtn();  // a second boost while the first runs
  RunSeconds(6.5);
  EXPECT_FLOAT_EQ(r.moveSpeed, CharacterMovement::kBoostSpeed) << "the second boost still runs";
  RunSeconds(4);
  EXPECT_FLOAT_EQ(r.moveSpeed, 5);
  EXPECT_EQ(r.boostsRunning(), 0);
}

TEST_F(RunnerTest, OnlyThePlayersRunnerTakesTheBoostWhateverItsName) {
  RunnerScene scene(-5, false);
  CharacterMovement& r = Settled(scene);
  r.gameObject().SetName("Main Camera");  // a name must not make or break the player's runner
  r.SpeedBtn();
  EXPECT_FLOAT_EQ(r.moveSpeed, 5);
  r.gameObject().SetTag("Player");
  r.SpeedBtn();
  EXPECT_FLOAT_EQ(r.moveSpeed, CharacterMovement::kBoostSpeed);
}

}  // namespace
}  // namespace sg
