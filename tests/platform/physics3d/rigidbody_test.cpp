/*
 * Builds small scenes, steps the engine through frames and checks the motion that comes out. Each
 * test makes objects with the fixture's helpers, sets mass, velocity, forces or flags on the
 * Rigidbody, advances time, then reads the transform or velocity back. RunSeconds and Frame serve
 * tests that care about elapsed time, while OneStep serves those whose numbers hold for a single
 * fixed step. Two tests replace engine_ to get a fresh world, so pointers taken before the swap
 * must not be used after it.
 */
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::PhysicsSceneTest;

class RigidbodyTest : public PhysicsSceneTest {};

TEST_F(RigidbodyTest, FallingBoxLandsOnTheFloorAndFallsAsleep) {
  Floor();
  GameObject* box = Box("Box", {0, 5, 0}, {1, 1, 1});
  Rigidbody* body = Body(box);
  RunSeconds(1.0);
  EXPECT_LT(box->transform().position().y, 4.0f) << "it falls";
  RunSeconds(4.0);
  // The box is 1 high, so at rest its centre stands half of that above the floor.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box->transform().position().x, 0.0f, 0.01f);
  EXPECT_LT(body->velocity().Length(), 0.05f);
  EXPECT_TRUE(body->IsSleeping());
}
// Runs frames until one more fixed step has happened.
void OneStep(Engine& engine) {
  // A 1/60 s frame is shorter than a 0.02 s step, so some frames make no step and the loop must go
  // on. Comparing doubles with == works because the value is only tested for having changed.
  const double fixed = engine.time().fixedTime;
  while (engine.time().fixedTime == fixed)
    engine.RunFrame(1.0 / 60.0);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, for 10 units on a 2 kg body
  };
  // For 10 units on 2 kg: a force gives 10 / 2 * 0.02 = 0.1, an acceleration 10 * 0.02 = 0.2, an
  // impulse 10 / 2 = 5, and a velocity change the full 10.
  for (const Case c : {Case{ForceMode::kForce, 0.1f}, Case{ForceMode::kAcceleration, 0.2f},
                       Case{ForceMode::kImpulse, 5.0f}, Case{ForceMode::kVelocityChange, 10.0f}}) {
    // The old engine goes first, so that two never exist at once. Assigning alone would build the
    // new one before destroying the old.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Frame();
    Rigidbody* body = Body(Sphere("Ball", {0, 0, 0}, 0.5f));
    body->SetMass(2);
    body->SetUseGravity(false);
    body->AddForce({10, 0, 0}, c.mode);
    OneStep(engine());
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
    // Forces last one step only; impulses and velocity changes stay.
    OneStep(engine());
    // A force that kept acting would show 0.2 here, and an acceleration 0.4.
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, DragSlowsABodyEveryStep) {
  Frame();
  Rigidbody* body = Body(Sphere("Ball", {0, 0, 0}, 0.5f));
  body->SetUseGravity(false);
  body->SetDrag(5);
  body->SetVelocity({10, 0, 0});
  OneStep(engine());
  // Drag divides the speed by 1 + 5 * 0.02 = 1.1, giving about 9.091. Multiplying by 1 - 0.1 would
  // give 9.0 and miss the tolerance.
  EXPECT_NEAR(body->velocity().x, 10 / 1.1f, 1e-3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
  Rigidbody* body = Body(Box("Box", {0, 0, 0}, {1, 1, 1}));
  body->SetUseGravity(false);
  body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                       RigidbodyConstraints::kFreezeRotation);
  body->SetVelocity({1, 0, 3});
  body->AddTorque({0, 5, 0}, ForceMode::kVelocityChange);
  RunSeconds(0.5);
  const Vec3 p = body->transform().position();
  EXPECT_GT(p.x, 0.4f);
  // Exact on purpose: a frozen axis is not moved at all, whereas a mere correction after the step
  // could leave a small remainder.
  EXPECT_EQ(p.z, 0.0f);
  EXPECT_NEAR(Quat::Angle(body->transform().rotation(), Quat::Identity()), 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicSwitchAtRunTimeStopsAndRestartsTheSimulation) {
  Rigidbody* body = Body(Box("Box", {0, 10, 0}, {1, 1, 1}));
  RunSeconds(0.5);
  const float afterFall = body->transform().position().y;
  EXPECT_LT(afterFall, 9.0f);
  body->SetIsKinematic(true);
  RunSeconds(0.5);
  EXPECT_EQ(body->transform().position().y, afterFall) << "kinematic: gravity no longer acts";
  body->SetIsKinematic(false);
  // The impulse comes after the switch back, so it acts on a body that is dynamic again.
  body->AddForce({0, 0, 2}, ForceMode::kImpulse);
  RunSeconds(0.5);
  EXPECT_LT(body->transform().position().y, afterFall - 0.5f);
  EXPECT_GT(body->transform().position().z, 0.5f);
}

TEST_F(RigidbodyTest, WritingADynamicBodysTransformTeleportsItKeepingItsVelocity) {
  Rigidbody* body = Body(Sphere("Ball", {0, 0, 0}, 0.5f));
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  RunSeconds(0.2);
  body->transform().SetPosition({0, 5, 0});
  RunSeconds(0.2);
  EXPECT_NEAR(body->transform().position().y, 5.0f, 1e-4f);
  // The write also put x back to 0, so only the second 0.2 s at 1 unit/s counts. Without the
  // teleport x would be near 0.4.
  EXPECT_NEAR(body->transform().position().x, 0.2f, 0.03f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicChildFollowsItsMovingParentAndPushesWhatItMeets) {
  Floor();
  GameObject* carrier = GameObject::Create("Carrier");
  GameObject* ball = Sphere("Ball", {0, 1, 0}, 0.3f);
  Rigidbody* ballBody = Body(ball, true);
  ball->transform().SetParent(&carrier->transform());
  GameObject* crate = Box("Crate", {3, 1, 0}, {0.5f, 0.5f, 0.5f});
  Rigidbody* crateBody = Body(crate);
  crateBody->SetUseGravity(false);
  for (int i = 0; i < 60; ++i) {
    // Only the parent is moved, 60 * 0.05 = 3 units in all; the ball's body has to pick that up
    // through the hierarchy.
    carrier->transform().Translate({0.05f, 0, 0}, Space::kWorld);
    Frame();
  }
  // The centre of mass is asked of the body, which shows that the physics side followed and not
  // just the transform.
  EXPECT_NEAR(ballBody->worldCenterOfMass().x, 3.0f, 1e-3f);
  EXPECT_GT(crate->transform().position().x, 3.2f) << "the carried ball pushed the crate away";
}

TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBodyAndPushesDynamicOnes) {
  GameObject* paddle = Box("Paddle", {0, 0, 0}, {0.5f, 2, 2});
  Rigidbody* paddleBody = Body(paddle, true);
  Rigidbody* ball = Body(Sphere("Ball", {1, 0, 0}, 0.25f));
  ball->SetUseGravity(false);
  Frame();
  for (int i = 0; i < 10; ++i) {
    // The target takes effect in the next step, so every move is followed by exactly one. The
    // paddle's face starts at 0.25 and the ball's near side at 0.75, so they meet after about five
    // moves.
    paddleBody->MovePosition(paddle->transform().position() + Vec3{0.1f, 0, 0});
    OneStep(engine());
  }
  EXPECT_NEAR(paddle->transform().position().x, 1.0f, 1e-4f);
  EXPECT_GT(ball->velocity().x, 2.0f) << "hit at the paddle's speed of 5 units/s";
}

TEST_F(RigidbodyTest, BodiesTumbleTheSameWayOnEveryRun) {
  const auto run = [this] {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
      GameObject* box = Box("Box", {float(i % 3) * 0.6f, 1.0f + i * 0.7f, float(i % 2) * 0.3f},
                            {0.5f, 0.5f, 0.5f});
      box->transform().SetEulerAngles({float(i * 17), float(i * 31), 0});
      Body(box);
      boxes.push_back(box);
    }
    RunSeconds(3);
    std::vector<Vec3> out;
    for (GameObject* b : boxes)
      out.push_back(b->transform().position());
    // Positions leave as plain values, because the next run replaces the engine these boxes live
    // in.
    return out;
  };
  const std::vector<Vec3> first = run();
  const std::vector<Vec3> second = run();
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace sg
