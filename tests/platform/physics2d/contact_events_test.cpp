#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::ContactEvent;
using testing::FixedAction;
using testing::Physics2DTest;

class ContactEventsTest : public Physics2DTest {
 protected:
  ContactEventsTest() { Physics2D::SetGravity({0, 0}); }

  // Fails when `receiver`, an object with a single collider, got two events about the same
  // collider in one step.
  void ExpectOncePerPairPerStep(const std::string& receiver) const {
    std::set<std::pair<const Collider2D*, int>> seen;
    for (const ContactEvent& e : EventsOf(receiver)) {
      EXPECT_TRUE(seen.insert({e.otherCollider, e.step}).second)
          << e.receiver << " got a second " << e.kind << " about " << e.other << " in step "
          << e.step;
    }
  }
};

TEST_F(ContactEventsTest, TriggerEnterStayExitOncePerPairPerStepWithTwoColliders) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, /*trigger=*/true);
  Log(zone);
  // A body with two colliders passing through the zone: each collider is its own pair.
  GameObject* tank = Object("Tank", {-3, 0});
  Rigidbody2D* rb = Body(tank);
  Box(tank, {1, 1});
  Circle(tank, 0.4f)->SetOffset({0.3f, 0});
  Log(tank);
  rb->SetVelocity({5, 0});
  Steps(60);

  ExpectOncePerPairPerStep("Zone");
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 2);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 2);
  EXPECT_EQ(Count("Tank", "TriggerEnter"), 2);  // the body's object hears both pairs
  EXPECT_EQ(Count("Tank", "TriggerExit"), 2);
  EXPECT_GT(Count("Zone", "TriggerStay"), 10);
  // The tank has two colliders in the zone: two stays per step, one per pair.
  std::map<int, int> tankStaysPerStep;
  for (const ContactEvent& e : EventsOf("Tank"))
    tankStaysPerStep[e.step] += e.kind == "TriggerStay";
  int stepsWithBoth = 0;
  for (const auto& [step, n] : tankStaysPerStep) {
    EXPECT_LE(n, 2) << "step " << step;
    stepsWithBoth += n == 2;
  }
  EXPECT_GT(stepsWithBoth, 5);
  // Stays only between the enter and the exit of the same pair.
  std::map<const Collider2D*, std::string> state;
  for (const ContactEvent& e : EventsOf("Zone")) {
    if (e.kind == "TriggerEnter") {
      EXPECT_EQ(state[e.otherCollider], "");
      state[e.otherCollider] = "in";
    } else if (e.kind == "TriggerStay") {
      EXPECT_EQ(state[e.otherCollider], "in");
    } else {
      EXPECT_EQ(state[e.otherCollider], "in");
      state[e.otherCollider] = "out";
    }
  }
}

TEST_F(ContactEventsTest, ColliderMadeOfSeveralPiecesIsStillOnePair) {
  // A concave outline becomes several convex pieces; a ball touching two of them is one pair.
  GameObject* lShape = Object("Corner", {0, 0});
  auto* poly = lShape->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
  poly->SetIsTrigger(true);
  Log(lShape);
  GameObject* ball = Object("Ball", {1.1f, 1.1f});  // in the inner corner, over both arms
  Body(ball);
  Circle(ball, 0.3f);
  Steps(5);
  ExpectOncePerPairPerStep("Corner");
  EXPECT_EQ(Count("Corner", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Corner", "TriggerStay"), 4);
}

TEST_F(ContactEventsTest, EventsReachTheColliderObjectAndTheBodyObject) {
  GameObject* car = Object("Car", {0, 0});
  Rigidbody2D* rb = Body(car);
  GameObject* bumper = Object("Bumper", {0.6f, 0}, car);
  Box(bumper, {0.2f, 1});
  Log(car);
  Log(bumper);
  GameObject* wall = Wall("Wall", {2, 0}, {1, 4});
  Log(wall);
  rb->SetVelocity({3, 0});
  Steps(30);
  EXPECT_EQ(Count("Car", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Bumper", "CollisionEnter"), 1);
  ASSERT_EQ(Count("Wall", "CollisionEnter"), 1);
  const ContactEvent atWall = EventsOf("Wall").front();
  EXPECT_EQ(atWall.other, "Bumper");       // the collider that touched
  EXPECT_EQ(atWall.otherObject, "Car");    // Collision2D::gameObject: its body's object
  EXPECT_NEAR(atWall.normal.x, 1, 1e-4f);  // from the bumper towards the wall
  EXPECT_NEAR(car->transform().position().x + 0.7f, 1.5f, 0.03f);
}

TEST_F(ContactEventsTest, CollisionReportsPointNormalAndApproachSpeed) {
  Physics2D::SetGravity({0, -9.81f});
  GameObject* ground = Wall("Ground", {0, -0.5f}, {10, 1});
  Log(ground);
  GameObject* ball = Object("Ball", {0, 2});
  Body(ball);
  Circle(ball, 0.5f);
  Vec2 relative;
  auto* log = Log(ball);
  log->onEvent = [&](const std::string& kind, const Collision2D* c) {
    if (kind == "CollisionEnter")
      relative = c->relativeVelocity;
  };
  Steps(60);
  ASSERT_EQ(Count("Ball", "CollisionEnter"), 1);
  const ContactEvent onBall = EventsOf("Ball").front();
  EXPECT_NEAR(onBall.normal.x, 0, 1e-4f);
  EXPECT_NEAR(onBall.normal.y, 1, 1e-4f);  // away from the ground
  EXPECT_NEAR(onBall.point.x, 0, 1e-3f);
  EXPECT_NEAR(onBall.point.y, 0, 0.02f);
  EXPECT_EQ(onBall.contactCount, 1);
  const ContactEvent onGround = EventsOf("Ground").front();
  EXPECT_NEAR(onGround.normal.y, -1, 1e-4f);
  // The ball fell 1.5 m: it met the ground at about 5.4 m/s, the ground moving up relative to it.
  EXPECT_NEAR(relative.y, 5.4f, 0.3f);
}

TEST_F(ContactEventsTest, ObjectCreatedInsideATriggerGetsAnEnter) {
  GameObject* zone = Object("Ground", {0, 0});
  Box(zone, {4, 4}, true);
  Log(zone);
  GameObject* follower = Object("Follower", {0.5f, 0});
  Body(follower);
  Circle(follower, 0.2f);
  Log(follower);
  Steps(1);
  EXPECT_EQ(Count("Ground", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Follower", "TriggerEnter"), 1);
}

TEST_F(ContactEventsTest, TriggersMeetTriggersAndStaticWalls) {
  // Shells are dynamic triggers; they must see each other and the walls.
  GameObject* wall = Wall("Wall", {3, 0}, {1, 4});
  Log(wall);
  GameObject* a = Object("ShellA", {0, 0});
  Body(a)->SetVelocity({6, 0});
  Circle(a, 0.1f, true);
  Log(a);
  GameObject* b = Object("ShellB", {2, 2});  // crosses A's path when A gets there
  Body(b)->SetVelocity({0, -6});
  Circle(b, 0.1f, true);
  Log(b);
  Steps(40);
  EXPECT_GE(Count("ShellA", "TriggerEnter"), 2);  // the other shell, then the wall
  EXPECT_EQ(Count("ShellB", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Wall", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 0);
  EXPECT_GT(a->transform().position().x, 3);  // triggers pass through
}

TEST_F(ContactEventsTest, EventsOfOneStepComeInPairOrder) {
  // Several pairs begin in the same step; delivery follows creation order of the colliders.
  std::vector<GameObject*> zones;
  for (int i = 0; i < 3; ++i) {
    zones.push_back(Object("Zone" + std::to_string(i), {float(i) * 3, 0}));
    Box(zones.back(), {1, 1}, true);
    Log(zones.back());
  }
  for (int i = 2; i >= 0; --i) {  // bodies created in reverse
    GameObject* p = Object("P" + std::to_string(i), {float(i) * 3, 0});
    Body(p);
    Circle(p, 0.2f);
  }
  Steps(1);
  std::vector<std::string> order;
  for (const ContactEvent& e : log_)
    order.push_back(e.receiver + "<" + e.other);
  EXPECT_EQ(order, (std::vector<std::string>{"Zone0<P0", "Zone1<P1", "Zone2<P2"}));
}

TEST_F(ContactEventsTest, DisabledColliderEndsItsPairsAtOnce) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  Log(zone);
  GameObject* runner = Object("Runner", {0, 0});
  Body(runner);
  auto* collider = Circle(runner, 0.3f);
  Log(runner);
  Steps(2);
  ASSERT_EQ(Count("Zone", "TriggerEnter"), 1);
  collider->SetEnabled(false);
  // Both still active: both hear the end, at the moment of the switch.
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Runner", "TriggerExit"), 1);
  Steps(3);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 1);
  collider->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 2);
}

TEST_F(ContactEventsTest, SwitchingToTriggerEndsTheCollisionAndBeginsATrigger) {
  GameObject* box = Wall("Box", {0, 0}, {1, 1});
  Log(box);
  GameObject* ball = Object("Ball", {0.7f, 0});
  Body(ball);
  auto* c = Circle(ball, 0.25f);
  Steps(2);
  ASSERT_EQ(Count("Box", "CollisionEnter"), 1);
  c->SetIsTrigger(true);
  Steps(1);
  EXPECT_EQ(Count("Box", "CollisionExit"), 1);
  EXPECT_EQ(Count("Box", "TriggerEnter"), 1);
}

TEST_F(ContactEventsTest, IsTouchingFollowsTheEvents) {
  GameObject* zone = Object("Zone", {0, 0});
  auto* area = Box(zone, {2, 2}, true);
  GameObject* p = Object("P", {5, 0});
  Rigidbody2D* rb = Body(p);
  auto* c = Circle(p, 0.3f);
  p->SetLayer(3);
  EXPECT_FALSE(area->IsTouching(*c));
  rb->SetPosition({0, 0});
  Steps(1);
  EXPECT_TRUE(area->IsTouching(*c));
  EXPECT_TRUE(c->IsTouching(*area));
  EXPECT_TRUE(area->IsTouchingLayers(LayerMask::Bit(3)));
  EXPECT_FALSE(area->IsTouchingLayers(LayerMask::Bit(0)));
}

}  // namespace
}  // namespace sg
