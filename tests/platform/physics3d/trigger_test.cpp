#include <gtest/gtest.h>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::EventLog;
using testing::PhysicsSceneTest;

class TriggerTest : public PhysicsSceneTest {};

TEST_F(TriggerTest, ATriggerThatGrowsByScaleEveryFrameEntersWhatItReaches) {
  // A search trigger on a leader without a body grows towards a kinematic follower.
  GameObject* leader = GameObject::Create("Leader");
  GameObject* search = TriggerBox("Search", {0, 0, 0}, {1, 1, 1});
  search->transform().SetParent(&leader->transform());
  auto* log = search->AddComponent<EventLog>();
  GameObject* follower = Sphere("Follower", {4, 0, 0}, 0.5f);
  Body(follower, true);
  for (int i = 0; i < 150 && log->lines.empty(); ++i) {
    const Vec3 s = search->transform().localScale();
    search->transform().SetLocalScale(Vec3::MoveTowards(s, {10, 10, 10}, 5.0f / 60.0f));
    Frame();
  }
  ASSERT_EQ(log->lines, (std::vector<std::string>{"tenter Follower"}));
  // Half the scale is the reach: 4 minus the follower's radius, within one frame's growth.
  EXPECT_NEAR(search->transform().localScale().x / 2, 3.5f, 0.2f);
}

TEST_F(TriggerTest, AnObjectCreatedInsideATriggerEntersItOnTheFirstStep) {
  GameObject* leader = GameObject::Create("Leader");
  GameObject* zone = TriggerBox("Zone", {0, 0, 0}, {3, 3, 3});
  zone->transform().SetParent(&leader->transform());
  Body(leader, true);
  auto* zoneLog = zone->AddComponent<EventLog>();
  auto* leaderLog = leader->AddComponent<EventLog>();
  RunSeconds(0.1);
  engine().world().BeginBatch();  // a clone, as a prefab makes it
  GameObject* follower = Sphere("Follower", {0.5f, 0, 0}, 0.4f);
  Body(follower, true);
  auto* followerLog = follower->AddComponent<EventLog>();
  engine().world().EndBatch();
  RunSeconds(0.1);
  EXPECT_EQ(followerLog->Count("tenter Zone"), 1);
  EXPECT_EQ(zoneLog->Count("tenter Follower"), 1);
  EXPECT_EQ(leaderLog->Count("tenter Follower"), 1) << "the body's object hears its trigger";
  EXPECT_EQ(zoneLog->Count("tstay Follower"), 4) << "one stay per step after the enter";
}

TEST_F(TriggerTest, KinematicBodiesMovedByTheirTransformEnterAndLeaveStaticTriggers) {
  GameObject* pad = TriggerBox("Pad", {3, 0, 0}, {1, 1, 1});
  auto* padLog = pad->AddComponent<EventLog>();
  GameObject* car = Box("Car", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Body(car, true);
  auto* carLog = car->AddComponent<EventLog>();
  for (int i = 0; i < 120; ++i) {
    car->transform().Translate({0.05f, 0, 0}, Space::kWorld);
    Frame();
  }
  EXPECT_EQ(carLog->Count("tenter Pad"), 1);
  EXPECT_EQ(carLog->Count("texit Pad"), 1);
  EXPECT_EQ(padLog->Count("tenter Car"), 1);
  EXPECT_EQ(padLog->Count("texit Car"), 1);
  EXPECT_GT(carLog->Count("tstay Pad"), 5);
  EXPECT_EQ(carLog->Count("enter Pad"), 0) << "a trigger never reports a collision";
}

TEST_F(TriggerTest, BodiesCarryingOnlyTriggersMeetEachOtherWhicheverMoves) {
  // People of a crowd: a kinematic body whose one collider is a trigger sphere. Such a body has
  // no shape of its own, yet its trigger must meet the other's as it walks through, again and
  // again, both when it has stood still for a while and when the other one is the walker.
  struct Case {
    const char* what;
    int restFrames;
    bool walkerIsA;
  };
  const Case cases[] = {{"A walks at once", 0, true},
                        {"A walks after a long rest", 200, true},
                        {"B walks after a long rest", 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* a = Sphere("A", {0, 0, 0}, 0.5f);
    a->GetComponent<SphereCollider>()->SetIsTrigger(true);
    Body(a, true);
    GameObject* b = Sphere("B", {3, 0, 0}, 0.5f);
    b->GetComponent<SphereCollider>()->SetIsTrigger(true);
    Body(b, true);
    auto* aLog = a->AddComponent<EventLog>();
    auto* bLog = b->AddComponent<EventLog>();
    for (int i = 0; i < c.restFrames; ++i)
      Frame();
    GameObject* walker = c.walkerIsA ? a : b;
    const float way = c.walkerIsA ? 0.05f : -0.05f;
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 120; ++i) {
        walker->transform().Translate({way, 0, 0}, Space::kWorld);
        Frame();
      }
      walker->transform().Translate({-120 * way, 0, 0}, Space::kWorld);  // a jump back
      Frame();
    }
    EXPECT_EQ(aLog->Count("tenter B"), 2);
    EXPECT_EQ(aLog->Count("texit B"), 2);
    EXPECT_EQ(bLog->Count("tenter A"), 2);
    EXPECT_EQ(bLog->Count("texit A"), 2);
    Destroy(a);
    Destroy(b);
    Frame();
  }
}

TEST_F(TriggerTest, AStaticWallMovedAfterALongRestIsFoundWhereItStands) {
  // Resting things are left out of the step's box updates: a wall moved by code must still be
  // found at its new place by the next frames' rays, and no longer at the old one.
  GameObject* wall = Box("Wall", {5, 0, 0}, {0.2f, 2, 2});
  RunSeconds(2);
  wall->transform().SetPosition({0, 0, 8});
  RunSeconds(0.2);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50));
  EXPECT_NEAR(hit.distance, 7.0f, 0.01f);  // its 2 m wide side faces the ray
}

TEST_F(TriggerTest, StaticCollidersInsideStaticTriggersReportNothing) {
  GameObject* zone = TriggerBox("Zone", {0, 0, 0}, {4, 4, 4});
  auto* log = zone->AddComponent<EventLog>();
  Box("Platform", {0, 0, 0}, {1, 1, 1});
  RunSeconds(0.2);
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(TriggerTest, DynamicBodiesFallThroughTriggersAndTriggersDoNotPush) {
  GameObject* zone = TriggerBox("Zone", {0, 0, 0}, {4, 1, 4});
  auto* log = zone->AddComponent<EventLog>();
  GameObject* ball = Sphere("Ball", {0, 2, 0}, 0.25f);
  Body(ball);
  RunSeconds(1.5);
  EXPECT_LT(ball->transform().position().y, -2.0f);
  EXPECT_EQ(log->Count("tenter Ball"), 1);
  EXPECT_EQ(log->Count("texit Ball"), 1);
}

}  // namespace
}  // namespace sg
