/*
 * Drives kinematic bodies into static and kinematic targets and counts the contact events each
 * side logs. The parameterised test runs one pass-through for several mixes of solid, trigger and
 * way of moving; the others cover a fast sweep, two overlapping kinematic bodies and layer
 * filtering. Each test attaches its logs before stepping and counts events by receiver name
 * afterwards.
 */
#include <gtest/gtest.h>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::ContactEvent;
using testing::FixedAction;
using testing::Physics2DTest;

class KinematicContactsTest : public Physics2DTest {
 protected:
  KinematicContactsTest() { Physics2D::SetGravity({0, 0}); }
};

// A kinematic "car" drives through a target that has no dynamic body. Box2D alone reports
// nothing here; every case must see one enter, stays while overlapping, and one exit.
struct KinematicCase {
  const char* name;
  // When false, the target gets a collider but no body.
  bool targetIsKinematic;
  bool targetIsTrigger;
  bool carIsTrigger;
  // Shifts the transform by 0.1 each step instead of setting a velocity, so the contact has to be
  // found without any speed on the body.
  bool moveByTransform;
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KinematicPairTest : public KinematicContactsTest,
                          public ::testing::WithParamInterface<KinematicCase> {};

TEST_P(KinematicPairTest, ReportsEnterStayAndExit) {
  const KinematicCase& k = GetParam();
  GameObject* target = Object("Target", {0, 0});
  if (k.targetIsKinematic)
    Body(target, RigidbodyType2D::kKinematic);
  Box(target, {1, 1}, k.targetIsTrigger);
  Log(target);
  GameObject* car = Object("Car", {-3, 0});
  Rigidbody2D* rb = Body(car, RigidbodyType2D::kKinematic);
  Box(car, {1, 0.5f}, k.carIsTrigger);
  Log(car);
  if (k.moveByTransform) {
    car->AddComponent<FixedAction>([](GameObject& go) { go.transform().Translate({0.1f, 0, 0}); });
  } else {
    rb->SetVelocity({5, 0});
  }
  // Both ways of moving cover 0.1 per step, from x = -3 to 3. The boxes overlap while the car is
  // between -1 and 1, about 20 steps, so more than 5 stays is a loose bound.
  Steps(60);  // 6 units: in and out again
  // One trigger on either side makes the whole pair a trigger pair.
  const bool trigger = k.targetIsTrigger || k.carIsTrigger;
  const std::string enter = trigger ? "TriggerEnter" : "CollisionEnter";
  const std::string stay = trigger ? "TriggerStay" : "CollisionStay";
  const std::string exit = trigger ? "TriggerExit" : "CollisionExit";
  EXPECT_EQ(Count("Target", enter), 1);
  EXPECT_EQ(Count("Car", enter), 1);
  EXPECT_GT(Count("Target", stay), 5);
  EXPECT_EQ(Count("Target", exit), 1);
  EXPECT_EQ(Count("Car", exit), 1);
  EXPECT_NEAR(car->transform().position().x, 3, 1e-3f);  // nothing stops a kinematic body
  if (!trigger) {
    const ContactEvent first = EventsOf("Car").front();
    EXPECT_GT(first.contactCount, 0);
    EXPECT_NEAR(first.normal.x, -1, 1e-3f);  // from the target back towards the car
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, KinematicPairTest,
    ::testing::Values(KinematicCase{"VsStaticSolid", false, false, false, false},
                      KinematicCase{"VsStaticTrigger", false, true, false, false},
                      KinematicCase{"TriggerVsStatic", false, false, true, false},
                      KinematicCase{"VsKinematicSolid", true, false, false, false},
                      KinematicCase{"VsKinematicTrigger", true, true, false, false},
                      KinematicCase{"TransformMovedVsStatic", false, false, false, true},
                      KinematicCase{"TransformMovedVsKinematic", true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KinematicContactsTest, FastKinematicSweptThroughAThinWallStillTouchesIt) {
  Wall("Wall", {0, 0}, {0.1f, 4});
  Log(GameObject::Find("Wall"));
  GameObject* bullet = Object("Bullet", {-1, 0});
  Body(bullet, RigidbodyType2D::kKinematic)->SetVelocity({100, 0});  // 2 units per step
  Circle(bullet, 0.05f, true);
  Log(bullet);
  // The bullet goes from x = -1 to 1, yet touches the wall only within 0.05 + 0.05 = 0.1 of the
  // centre. Neither end position overlaps, so the enter has to come from the path between them.
  Steps(1);
  ASSERT_GT(bullet->transform().position().x, 0.5f);  // already past the wall
  EXPECT_EQ(Count("Bullet", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Wall", "TriggerEnter"), 1);
  Steps(1);
  EXPECT_EQ(Count("Bullet", "TriggerExit"), 1);
}

TEST_F(KinematicContactsTest, TwoKinematicPairsAreEachReportedOnce) {
  GameObject* a = Object("A", {0, 0});
  Body(a, RigidbodyType2D::kKinematic);
  Box(a, {1, 1});
  Log(a);
  GameObject* b = Object("B", {0.5f, 0});
  Body(b, RigidbodyType2D::kKinematic);
  Box(b, {1, 1});
  Log(b);
  Steps(3);
  EXPECT_EQ(Count("A", "CollisionEnter"), 1);
  EXPECT_EQ(Count("B", "CollisionEnter"), 1);
  // Three steps give one enter and then two stays. A pair found once from each body would raise
  // these counts.
  EXPECT_EQ(Count("A", "CollisionStay"), 2);
}

TEST_F(KinematicContactsTest, LayerMatrixAppliesToKinematicPairs) {
  LayerMask::Define(8, "Car");
  LayerMask::Define(9, "Button");
  Physics2D::IgnoreLayerCollision(8, 9);
  GameObject* button = Wall("Button", {0, 0}, {1, 1});
  button->SetLayer(9);
  Log(button);
  GameObject* fist = Object("Fist", {0, 0});
  fist->SetLayer(8);
  Body(fist, RigidbodyType2D::kKinematic);
  Circle(fist, 0.3f, true);
  Steps(2);
  EXPECT_EQ(Count("Button", "TriggerEnter"), 0);
  // Nothing moves here: the overlap was there all along, and leaving the ignored layer is what
  // lets the pair begin at the next step.
  fist->SetLayer(0);
  Steps(1);
  EXPECT_EQ(Count("Button", "TriggerEnter"), 1);
}

}  // namespace
}  // namespace sg
