/*
 * Checks how a Rigidbody2D moves over fixed steps of 0.02 s: under gravity, forces, drag and
 * constraints, and across changes of body type, simulated state and activity. Each test builds a
 * small scene, sets the body up, runs Steps and compares position or velocity with a worked-out
 * value or with one read earlier. Several tests switch gravity off to isolate another effect; the
 * others count on the default pull of 9.81 downwards. The last test replaces the fixture's engine
 * to run one scene twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::Physics2DTest;

class RigidbodyTest : public Physics2DTest {};

// Semi-implicit Euler as the solver integrates: after n steps y = g*s*dt^2*n(n+1)/2.
struct GravityCase {
  // A negative scale makes the body rise, and 0 leaves it where it is.
  float scale;
};

class GravityScaleTest : public Physics2DTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityScaleTest, FallsByTheScaledGravity) {
  const float scale = GetParam().scale;
  GameObject* go = Object("faller", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  rb->SetGravityScale(scale);
  Steps(50);
  // For scale 2, g is -19.62, so after 50 steps y = -19.62 * 0.0004 * 1275 = -10.006 and the
  // velocity is -19.62.
  const float n = 50, dt = 0.02f, g = -9.81f * scale;
  EXPECT_NEAR(go->transform().position().y, g * dt * dt * n * (n + 1) / 2, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, g * n * dt, 1e-3f);
  EXPECT_FLOAT_EQ(go->transform().position().x, 0);
  EXPECT_EQ(rb->position(), go->transform().position().xy());
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest,
                         ::testing::Values(GravityCase{2}, GravityCase{-2}, GravityCase{0}));

TEST_F(RigidbodyTest, GravityScaleChangedAtRestTakesEffectAtOnce) {
  // A runner resting on the floor flips to the ceiling by negating its gravity scale.
  Wall("floor", {0, -1}, {10, 1});
  // The floor's top is at y = -0.5 and the runner is 1 high, so it rests with its centre near 0.
  GameObject* go = Object("runner", {0, 0});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 1});
  rb->SetGravityScale(2);
  Steps(100);  // long enough to settle
  const float rest = go->transform().position().y;
  EXPECT_NEAR(rest, 0, 0.02f);
  // A body that stayed asleep through this change would still lie on the floor ten steps later.
  rb->SetGravityScale(-2);
  Steps(10);
  EXPECT_GT(go->transform().position().y, rest + 0.4f);  // 19.62 * 0.02^2 * 55 = 0.43
}

TEST_F(RigidbodyTest, ImpulseChangesVelocityAtOnceAndForceOverAStep) {
  Physics2D::SetGravity({0, 0});
  GameObject* go = Object("puck", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  rb->SetMass(2);
  rb->AddForce({4, 0}, ForceMode2D::kImpulse);
  // 4 / 2 kg = 2, readable before any step has run.
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
  rb->AddForce({0, 100});  // 100 N on 2 kg for one 0.02 s step
  // The force is only gathered so far; the next step turns it into 100 / 2 * 0.02 = 1.
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f);
  Steps(1);  // forces do not persist
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, RelativeForcePushesAlongTheBodysOwnAxis) {
  Physics2D::SetGravity({0, 0});
  GameObject* go = Object("car", {0, 0});
  // Turned before the body is added and never stepped, so the impulse must already use this
  // rotation.
  go->transform().SetEulerAngles({0, 0, 90});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 0.5f});
  rb->AddRelativeForce({1, 0}, ForceMode2D::kImpulse);  // local right is world up
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, LinearDragShrinksVelocityEveryStep) {
  Physics2D::SetGravity({0, 0});
  GameObject* go = Object("ghost", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  rb->SetDrag(1);
  rb->SetVelocity({5, 0});
  Steps(50);
  // Each step divides the velocity by 1 + drag * dt = 1.02, which leaves about 1.858. The
  // continuous result 5 / e = 1.839 would fall outside the tolerance.
  EXPECT_NEAR(rb->velocity().x, 5.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);
}

TEST_F(RigidbodyTest, FreezeRotationIgnoresTorqueButOffCentreForceTurnsAFreeBody) {
  Physics2D::SetGravity({0, 0});
  GameObject* frozenObject = Object("frozen", {0, 0});
  Rigidbody2D* frozen = Body(frozenObject);
  Box(frozenObject, {1, 1});
  frozen->SetFreezeRotation(true);
  GameObject* freeObject = Object("free", {5, 0});
  Rigidbody2D* free = Body(freeObject);
  Box(freeObject, {1, 1});

  frozen->AddTorque(10, ForceMode2D::kImpulse);
  // Pushes up at the middle of the box's right side, 0.5 from its centre, so the body turns
  // counter-clockwise and its angle grows.
  free->AddForceAtPosition({0, 1}, {5.5f, 0}, ForceMode2D::kImpulse);
  Steps(10);
  EXPECT_FLOAT_EQ(frozen->angularVelocity(), 0);
  EXPECT_FLOAT_EQ(frozenObject->transform().eulerAngles().z, 0);
  EXPECT_GT(free->angularVelocity(), 10);
  EXPECT_GT(freeObject->transform().eulerAngles().z, 1);
}

TEST_F(RigidbodyTest, AngularVelocityIsInDegreesPerSecond) {
  Physics2D::SetGravity({0, 0});
  GameObject* go = Object("saw", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  // With drag left on, the speed would fall below 90 and the angle after 50 steps, one second,
  // would miss 90.
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3f);
  EXPECT_NEAR(go->transform().eulerAngles().z, 90, 0.01f);
  EXPECT_NEAR(rb->rotation(), 90, 0.01f);
}

TEST_F(RigidbodyTest, BodyTypeSwitchesAtRunTime) {
  GameObject* go = Object("ball", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  Steps(10);
  const Vec2 v = rb->velocity();
  // Ten steps of gravity give about -1.96, a speed clearly different from 0 for the kinematic
  // check to preserve.
  ASSERT_LT(v.y, -1);

  rb->SetBodyType(RigidbodyType2D::kKinematic);  // keeps its velocity, no gravity
  Steps(10);
  EXPECT_NEAR(rb->velocity().y, v.y, 1e-5f);

  rb->SetBodyType(RigidbodyType2D::kStatic);
  const float y = go->transform().position().y;
  Steps(10);
  EXPECT_EQ(rb->velocity(), Vec2{});
  EXPECT_FLOAT_EQ(go->transform().position().y, y);

  // The static phase cleared the velocity, so the body falls from rest: 9.81 * 0.0004 * 55 = 0.22
  // in ten steps, more than the 0.1 asked for.
  rb->SetBodyType(RigidbodyType2D::kDynamic);
  Steps(10);
  EXPECT_LT(go->transform().position().y, y - 0.1f);
}

TEST_F(RigidbodyTest, NotSimulatedBodyStaysWhereItsTransformPutsIt) {
  GameObject* go = Object("parked", {0, 0});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 1});
  rb->SetSimulated(false);
  Steps(10);
  EXPECT_EQ(go->transform().position().xy(), (Vec2{0, 0}));
  // While not simulated, the collider is hidden from queries as well.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

  go->transform().SetPosition({3, 0, 0});
  Steps(1);
  // The query below runs without another step, so the collider must be back at once, at the place
  // the transform was given meanwhile.
  rb->SetSimulated(true);
  EXPECT_NE(Physics2D::OverlapPoint({3, 0}), nullptr);
  Steps(10);
  EXPECT_LT(go->transform().position().y, -0.1f);
  EXPECT_FLOAT_EQ(go->transform().position().x, 3);
}

TEST_F(RigidbodyTest, FrozenPositionAxisDoesNotMove) {
  GameObject* go = Object("slider", {0, 0});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 1});
  // Gravity stays on here, so the frozen axis has to withstand it, while x still covers 2 * 25 *
  // 0.02 = 1.
  rb->SetConstraints(kFreezePositionY);
  rb->SetVelocity({2, 0});
  Steps(25);
  EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(go->transform().position().y, 0);
}

TEST_F(RigidbodyTest, MassIsTheConfiguredOneWhateverTheColliderSize) {
  Physics2D::SetGravity({0, 0});
  GameObject* small = Object("small", {0, 0});
  Rigidbody2D* a = Body(small);
  Box(small, {0.2f, 0.2f});
  GameObject* large = Object("large", {0, 5});
  Rigidbody2D* b = Body(large);
  Box(large, {3, 3});
  Circle(large, 2, /*trigger=*/true)->SetOffset({4, 0});  // triggers carry no mass
  b->SetMass(1);
  // Equal impulses must give equal speeds although the box areas are 0.04 and 9; mass taken from
  // area would make them differ.
  a->AddForce({1, 0}, ForceMode2D::kImpulse);
  b->AddForce({1, 0}, ForceMode2D::kImpulse);
  EXPECT_NEAR(a->velocity().x, 1, 1e-5f);
  EXPECT_NEAR(b->velocity().x, 1, 1e-5f);
  // If the trigger at offset 4 counted by area, the centre of mass would move to about x = 2.3.
  EXPECT_NEAR(b->worldCenterOfMass().x, 0, 1e-5f);
}

TEST_F(RigidbodyTest, VelocityKeptWhileTheObjectIsInactive) {
  Physics2D::SetGravity({0, 0});
  GameObject* go = Object("tank", {0, 0});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 1});
  rb->SetVelocity({1, 0});
  Steps(5);
  go->SetActive(false);
  EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
  go->transform().SetPosition({10, 0, 0});  // respawn point
  go->SetActive(true);
  Steps(1);
  // One step at the kept velocity adds 0.02 to the new x = 10, so both the velocity and the move
  // made while inactive must survive.
  EXPECT_NEAR(go->transform().position().x, 10.02f, 1e-4f);
}

// Two identical runs give identical results, bit for bit.
TEST_F(RigidbodyTest, SameInputsGiveTheSameResult) {
  auto run = [this] {
    // Without this, the assignment below would build the new engine while the old one is still
    // alive.
    engine_.reset();
    EngineConfig config;
    config.seed = 3;
    engine_ = std::make_unique<Engine>(std::move(config));
    // Stands in for the zero-length first frame that the fixture's constructor ran on the engine
    // just replaced.
    engine().RunFrame(0);
    Wall("floor", {0, -3}, {20, 1});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
      // Lays out three rows of four. For example b7 is in column 3, row 1, so it starts at (2.7,
      // 1.1), turned by 49 degrees, and as an odd number it gets a box.
      GameObject* go = Object("b" + std::to_string(i), {float(i % 4) * 0.9f, float(i / 4) * 1.1f});
      go->transform().SetEulerAngles({0, 0, float(i) * 7});
      bodies.push_back(Body(go));
      if (i % 2)
        Box(go, {0.8f, 0.6f});
      else
        Circle(go, 0.4f);
    }
    // 2.4 s is enough for the pile to drop onto the floor, so contacts take part in the comparison
    // as well as free fall.
    Steps(120);
    std::vector<float> out;
    for (Rigidbody2D* rb : bodies) {
      out.push_back(rb->position().x);
      out.push_back(rb->position().y);
      out.push_back(rb->rotation());
    }
    return out;
  };
  const std::vector<float> first = run();
  const std::vector<float> second = run();
  // Compares all 36 floats exactly. A tolerance would hide small differences, such as those from
  // contacts solved in another order.
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace sg
