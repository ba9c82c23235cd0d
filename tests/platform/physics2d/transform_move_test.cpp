#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::FixedAction;
using testing::FrameAction;
using testing::Physics2DTest;

// A top-down arena: no gravity, a wall whose left face is at x = 4.5.
class TransformMoveTest : public Physics2DTest {
 protected:
  TransformMoveTest() {
    Physics2D::SetGravity({0, 0});
    wall_ = Wall("Wall", {5, 0}, {1, 10});
    Log(wall_);
  }
  static constexpr float kWallFace = 4.5f;
  GameObject* wall_ = nullptr;
};

TEST_F(TransformMoveTest, CarPushedByForceStopsAtTheWall) {
  GameObject* car = Object("Car", {0, 0});
  Rigidbody2D* rb = Body(car);
  Box(car, {1, 0.5f});
  rb->SetDrag(1);
  Log(car);
  car->AddComponent<FixedAction>([rb](GameObject&) { rb->AddForce({5, 0}); });
  Steps(150);
  const float right = car->transform().position().x + 0.5f;
  EXPECT_LE(right, kWallFace + 0.02f);
  EXPECT_GE(right, kWallFace - 0.05f);
  EXPECT_NEAR(rb->velocity().x, 0, 0.05f);
  ASSERT_EQ(Count("Car", "CollisionEnter"), 1);
  const auto enter = EventsOf("Car").front();
  EXPECT_EQ(enter.other, "Wall");
  EXPECT_NEAR(enter.normal.x, -1, 1e-4f);  // pointing from the wall towards the car
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
}

// The same car moved by writing its transform, once per physics step or once per frame.
struct WriteCase {
  const char* name;
  bool perFrame;
};

class TransformWriteTest : public TransformMoveTest,
                           public ::testing::WithParamInterface<WriteCase> {};

TEST_P(TransformWriteTest, BodyMovedThroughItsTransformStopsAtTheWallAndFiresEnter) {
  GameObject* mover = Object("Mover", {0, 0});
  Rigidbody2D* rb = Body(mover);
  Box(mover, {1, 1});
  Log(mover);
  const float speed = 4;
  if (GetParam().perFrame) {
    mover->AddComponent<FrameAction>([speed](GameObject& go) {
      go.transform().Translate({speed / 60.0f, 0, 0});
    });
  } else {
    mover->AddComponent<FixedAction>([speed](GameObject& go) {
      go.transform().Translate({speed * 0.02f, 0, 0});
    });
  }
  // 2 s at 4 u/s would carry it 8 units, through the wall. The per-frame writer runs at 60 frames
  // per second, so some frames have no physics step and others follow one.
  if (GetParam().perFrame)
    Frames(120);
  else
    Steps(100);
  // Where the physics left it: a per-frame writer has already written the next frame's move.
  const float x = rb->position().x;
  EXPECT_LE(x + 0.5f, kWallFace + 0.02f);
  EXPECT_GE(x + 0.5f, kWallFace - 0.05f);
  EXPECT_EQ(Count("Mover", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Mover", "CollisionExit"), 0);  // pressed against it, not bouncing off
  EXPECT_GT(Count("Mover", "CollisionStay"), 10);
  // The move leaves no velocity behind: pressing on, the body neither drifts back nor gains speed.
  EXPECT_NEAR(rb->velocity().x, 0, 1e-3f);
  Frames(24);
  EXPECT_NEAR(rb->position().x, x, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Writers, TransformWriteTest,
                         ::testing::Values(WriteCase{"PerStep", false},
                                           WriteCase{"PerFrame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformMoveTest, FreeTransformMoveCoversExactlyTheWrittenDistance) {
  GameObject* mover = Object("Mover", {-10, 0});
  Rigidbody2D* rb = Body(mover);
  Box(mover, {1, 1});
  rb->SetDrag(3);  // damping must not shorten a move
  mover->AddComponent<FixedAction>([](GameObject& go) { go.transform().Translate({0.1f, 0, 0}); });
  Steps(20);
  EXPECT_NEAR(mover->transform().position().x, -8, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-3f);
}

TEST_F(TransformMoveTest, DiagonalMoveSlidesAlongTheWall) {
  GameObject* mover = Object("Mover", {3.5f, 0});
  Body(mover);
  Box(mover, {1, 1});
  mover->AddComponent<FixedAction>([](GameObject& go) {
    go.transform().Translate({0.1f, 0.1f, 0});
  });
  Steps(30);
  const Vec3 p = mover->transform().position();
  EXPECT_LE(p.x + 0.5f, kWallFace + 0.02f);
  EXPECT_NEAR(p.y, 3.0f, 0.05f);  // the wall takes nothing from the sideways part
}

TEST_F(TransformMoveTest, FloorFrictionDoesNotBrakeAMove) {
  // A side view: a runner moved along a high-friction floor keeps the written speed.
  Physics2D::SetGravity({0, -9.81f});
  Wall("Floor", {0, -1}, {40, 1});
  GameObject* runner = Object("Runner", {-8, 0.005f});
  Rigidbody2D* rb = Body(runner);
  Box(runner, {1, 1})
      ->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{1, 0}));
  rb->SetGravityScale(2);
  runner->AddComponent<FixedAction>([](GameObject& go) {
    go.transform().Translate({0.05f, 0, 0});
  });
  Steps(50);
  EXPECT_NEAR(runner->transform().position().x, -5.5f, 0.01f);
  EXPECT_NEAR(runner->transform().position().y, 0, 0.02f);
}

TEST_F(TransformMoveTest, MovedBodyPushesADynamicBodyInItsWay) {
  GameObject* mover = Object("Player", {0, 0});
  Body(mover);
  Circle(mover, 0.5f);
  GameObject* ball = Object("Ball", {1.5f, 0});
  Rigidbody2D* ballBody = Body(ball);
  Circle(ball, 0.25f);
  Log(ball);
  mover->AddComponent<FixedAction>([](GameObject& go) { go.transform().Translate({0.06f, 0, 0}); });
  Steps(20);
  EXPECT_GE(Count("Ball", "CollisionEnter"), 1);
  EXPECT_GT(ball->transform().position().x, 1.8f);
  EXPECT_GT(ballBody->velocity().x, 0.5f);
}

TEST_F(TransformMoveTest, JumpLongerThanTheTeleportDistanceIsAPlacement) {
  GameObject* car = Object("Car", {0, 0});
  Body(car);
  Box(car, {1, 1});
  Log(car);
  Steps(1);
  car->transform().SetPosition({8, 0, 0});  // stuck recovery: put back on a waypoint past the wall
  Steps(1);
  EXPECT_FLOAT_EQ(car->transform().position().x, 8);
  EXPECT_EQ(Count("Car", "CollisionEnter"), 0);
}

TEST_F(TransformMoveTest, NewBodyIsPlacedWhereItsTransformIsWhenTheStepComes) {
  // Created at the origin and only then put beyond the wall: it must not travel there.
  GameObject* shell = GameObject::Create("Shell");
  Body(shell);
  Circle(shell, 0.2f);
  shell->transform().SetPosition({6, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), shell->GetComponent<Collider2D>());
  Steps(1);
  EXPECT_FLOAT_EQ(shell->transform().position().x, 6);
}

TEST_F(TransformMoveTest, RotationWriteTurnsADynamicBodyDirectly) {
  GameObject* car = Object("Car", {0, 0});
  Rigidbody2D* rb = Body(car);
  Box(car, {1, 0.5f});
  rb->SetFreezeRotation(true);
  car->transform().SetEulerAngles({0, 0, 30});
  Steps(1);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
  EXPECT_NEAR(car->transform().eulerAngles().z, 30, 1e-3f);
  EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);
}

TEST_F(TransformMoveTest, KinematicMovedByTransformReachesItsTargetAndPushesBodies) {
  GameObject* car = Object("Traffic", {0, 0});
  Rigidbody2D* rb = Body(car, RigidbodyType2D::kKinematic);
  Box(car, {1, 1});
  GameObject* player = Object("Player", {1.2f, 0});
  Body(player);
  Circle(player, 0.3f);
  car->AddComponent<FixedAction>([](GameObject& go) { go.transform().Translate({0.05f, 0, 0}); });
  Steps(20);
  EXPECT_NEAR(car->transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vec2{});  // the move velocity is taken out again
  EXPECT_GT(player->transform().position().x, 1.75f);
}

TEST_F(TransformMoveTest, MovePositionOnKinematicSweepsAndStopsThere) {
  GameObject* fist = Object("Fist", {0, 0});
  Rigidbody2D* rb = Body(fist, RigidbodyType2D::kKinematic);
  Circle(fist, 0.5f);
  rb->MovePosition({1, 2});
  Steps(1);
  EXPECT_NEAR(fist->transform().position().x, 1, 1e-5f);
  EXPECT_NEAR(fist->transform().position().y, 2, 1e-5f);
  Steps(1);
  EXPECT_NEAR(fist->transform().position().x, 1, 1e-5f);
}

TEST_F(TransformMoveTest, VelocityReflectedInTheEnterCallbackIsNotFoughtBySolver) {
  GameObject* ball = Object("MetalBall", {0, 0});
  Rigidbody2D* rb = Body(ball);
  Circle(ball, 0.25f)
      ->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0, 0}));
  rb->SetVelocity({6, 2});
  Vec2 oldVelocity;
  ball->AddComponent<FixedAction>([&](GameObject&) { oldVelocity = rb->velocity(); });
  auto* log = Log(ball);
  log->onEvent = [&](const std::string& kind, const Collision2D* c) {
    if (kind != "CollisionEnter")
      return;
    const Vec2 n = c->GetContact(0).normal;
    rb->SetVelocity(oldVelocity - n * (2 * Vec2::Dot(oldVelocity, n)));
  };
  Steps(60);
  ASSERT_EQ(Count("MetalBall", "CollisionEnter"), 1);
  EXPECT_NEAR(rb->velocity().x, -6, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 2, 1e-3f);
}

}  // namespace
}  // namespace sg
