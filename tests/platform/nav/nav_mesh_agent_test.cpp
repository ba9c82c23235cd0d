#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "nav_scene.h"
#include "platform/log/log.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg {
namespace {

using testing::NavSceneTest;

class NavMeshAgentTest : public NavSceneTest {};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  FixtureLevel();
  struct Case {
    float stoppingDistance;
    bool updateRotation;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2.5f, true}}) {
    SCOPED_TRACE(c.stoppingDistance);
    NavMeshAgent* agent = Agent("Walker", {-5, 0, -5});
    agent->speed = 4;
    agent->acceleration = 8;
    agent->stoppingDistance = c.stoppingDistance;
    agent->updateRotation = c.updateRotation;
    const Vec3 goal{5, 0, -5};
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending());
    float furthestZ = -10, topSpeed = 0;
    for (int i = 0; i < 60 * 15; ++i) {
      Frame();
      furthestZ = std::max(furthestZ, agent->transform().position().z);
      topSpeed = std::max(topSpeed, agent->velocity().Length());
    }
    const Vec3 at = agent->transform().position();
    EXPECT_GT(furthestZ, 5.0f) << "went round the wall's end";
    EXPECT_LE(topSpeed, agent->speed + 0.01f);
    EXPECT_LE(Flat(at, goal), c.stoppingDistance + 0.1f);
    EXPECT_GE(Flat(at, goal), c.stoppingDistance - 0.3f);
    EXPECT_LT(agent->velocity().Length(), 0.05f);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::kPathComplete);
    EXPECT_NEAR(agent->remainingDistance(), Flat(at, goal), 0.1f);
    // A walker that turns faces roughly the way it last went (+z to -z round the wall: it ends
    // walking towards -z); one that does not keeps its rotation.
    const Vec3 facing = agent->transform().forward();
    if (c.updateRotation) {
      EXPECT_LT(facing.z, -0.5f);
    } else {
      EXPECT_NEAR(facing.z, 1, 1e-5f);
    }
    Destroy(&agent->gameObject());
    Frame();
  }
}

TEST_F(NavMeshAgentTest, ThirtyAgentsCrossEachOthersPathsWithoutOverlapOrStalling) {
  OpenFloor();
  constexpr int kCount = 30;
  constexpr float kRing = 10;
  std::vector<NavMeshAgent*> agents;
  std::vector<Vec3> goals;
  for (int i = 0; i < kCount; ++i) {
    const float a = 2 * kPi * float(i) / float(kCount);
    const Vec3 start{std::cos(a) * kRing, 0, std::sin(a) * kRing};
    NavMeshAgent* agent = Agent("Crosser " + std::to_string(i), start);
    agent->speed = 3.5f;
    agents.push_back(agent);
    goals.push_back(start * -1.0f);
  }
  Frame();
  for (int i = 0; i < kCount; ++i)
    ASSERT_TRUE(agents[size_t(i)]->SetDestination(goals[size_t(i)]));
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    Frame();
    for (int i = 0; i < kCount; ++i)
      for (int j = i + 1; j < kCount; ++j)
        closest = std::min(closest, Flat(agents[size_t(i)]->transform().position(),
                                         agents[size_t(j)]->transform().position()));
  }
  // Two radii apart when touching; the crowd allows a little squeezing in the middle.
  EXPECT_GT(closest, 0.8f);
  for (int i = 0; i < kCount; ++i)
    EXPECT_LT(Flat(agents[size_t(i)]->transform().position(), goals[size_t(i)]), 0.6f)
        << agents[size_t(i)]->name() << " stalled";
}

TEST_F(NavMeshAgentTest, SwitchedOffMovedOffTheMeshAndOnAgain) {
  FixtureLevel();
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&lines](std::string_view line) { lines.emplace_back(line); });
  NavMeshAgent* agent = Agent("Bot", {5, 0, 5});
  Frame();
  ASSERT_TRUE(agent->isOnNavMesh());

  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->transform().SetPosition({0, 0, 40});
  agent->SetEnabled(true);
  Frames(3);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
  EXPECT_EQ(agent->transform().position(), (Vec3{0, 0, 40})) << "left where it is";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("\"Bot\" is not on the navigation mesh") !=
                                   std::string::npos;
                          }),
            1);

  // Back over the floor, a little in the air: switching on snaps it down.
  agent->SetEnabled(false);
  agent->transform().SetPosition({3, 1.5f, 4});
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0, 0.15f);
  EXPECT_NEAR(agent->transform().position().x, 3, 0.01f);
  EXPECT_NEAR(agent->transform().position().z, 4, 0.01f);
  EXPECT_TRUE(agent->SetDestination({8, 0, 8}));
  RunSeconds(4);
  EXPECT_LT(Flat(agent->transform().position(), {8, 0, 8}), 0.2f);
  Log::RemoveSink(sink);
}

TEST_F(NavMeshAgentTest, PhysicsMovesTheBodyWhileTheAgentIsOff) {
  FixtureLevel();
  NavMeshAgent* agent = Agent("Brawler", {5, 0, -5});
  GameObject& go = agent->gameObject();
  go.AddComponent<BoxCollider>()->SetSize({1, 2, 1});
  go.GetComponent<BoxCollider>()->SetCenter({0, 1, 0});
  auto* body = go.AddComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  RunSeconds(1);
  // Walking: the body carries the agent's velocity and stays on the floor.
  EXPECT_NEAR(body->velocity().z, agent->velocity().z, 1e-3f);
  EXPECT_GT(agent->velocity().z, 1.0f);
  EXPECT_NEAR(go.transform().position().y, 0, 0.1f);

  // Thrown: off the mesh, physics flies it up and it lands on the floor further on.
  agent->SetEnabled(false);
  body->SetVelocity({0, 6, 3});
  RunSeconds(0.3);
  EXPECT_GT(go.transform().position().y, 1.0f);
  RunSeconds(2.5);
  EXPECT_NEAR(go.transform().position().y, 0, 0.1f);
  const Vec3 landed = go.transform().position();

  // Back on the mesh where it landed, it walks again.
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_LT(Flat(go.transform().position(), landed), 0.05f);
  ASSERT_TRUE(agent->SetDestination({8, 0, 8}));
  RunSeconds(6);
  EXPECT_LT(Flat(go.transform().position(), {8, 0, 8}), 0.3f);
}

TEST_F(NavMeshAgentTest, SpeedAndAccelerationChangesTakeEffectAtTheNextStep) {
  OpenFloor();
  NavMeshAgent* agent = Agent("Follower", {-20, 0, 0});
  agent->speed = 4;
  agent->acceleration = 4;
  ASSERT_TRUE(agent->SetDestination({20, 0, 0}));
  // From standing, 4 m/s² for 0.5 s: at most 2 m/s.
  RunSeconds(0.5);
  EXPECT_LE(agent->velocity().Length(), 2.05f);
  EXPECT_GT(agent->velocity().Length(), 1.2f);
  RunSeconds(1.5);
  EXPECT_NEAR(agent->velocity().Length(), 4, 0.05f);
  agent->speed = 8;
  agent->acceleration = 8;
  RunSeconds(1);
  EXPECT_NEAR(agent->velocity().Length(), 8, 0.05f);
  // Speed 0 brakes it to a halt at its acceleration.
  agent->speed = 0;
  RunSeconds(1.5);
  EXPECT_LT(agent->velocity().Length(), 0.05f);
  // Speed 0 and acceleration 0 (a crowd leader once the match has ended) stop it at once rather
  // than let it coast on at its last velocity.
  agent->speed = 6;
  RunSeconds(2);
  ASSERT_GT(agent->velocity().Length(), 5.0f);
  agent->speed = 0;
  agent->acceleration = 0;
  Frames(2);
  const Vec3 stopped = agent->transform().position();
  RunSeconds(1);
  EXPECT_EQ(agent->velocity().Length(), 0);
  EXPECT_EQ(agent->transform().position(), stopped);
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// Heads for its leader's current position every physics step, as the crowd game's followers do.
class Follower final : public Component {
 public:
  Ref<GameObject> leader;
  void FixedUpdate() override {
    auto* agent = gameObject().GetComponent<NavMeshAgent>();
    agent->SetDestination(leader->transform().position());
  }
};

TEST_F(NavMeshAgentTest, FollowersAimingAtTheirLeaderEveryStepKeepUp) {
  OpenFloor();
  NavMeshAgent* leader = Agent("Leader", {-20, 0, -20});
  leader->speed = 5;
  std::vector<NavMeshAgent*> followers;
  for (int i = 0; i < 12; ++i) {
    NavMeshAgent* f = Agent("Follower " + std::to_string(i),
                            {-24 + float(i % 4) * 1.5f, 0, -24 + float(i / 4) * 1.5f});
    f->speed = 8;
    f->acceleration = 8;
    f->stoppingDistance = 1.5f;
    f->gameObject().AddComponent<Follower>()->leader = &leader->gameObject();
    followers.push_back(f);
  }
  const Vec3 corners[] = {{20, 0, -20}, {20, 0, 20}, {-20, 0, 20}, {-20, 0, -20}};
  float worst = 0, total = 0;
  int samples = 0;
  for (const Vec3& corner : corners) {
    ASSERT_TRUE(leader->SetDestination(corner));
    for (int frame = 0; frame < 60 * 9; ++frame) {
      Frame();
      if (frame > 60 * 3) {
        for (NavMeshAgent* f : followers) {
          const float d = Flat(f->transform().position(), leader->transform().position());
          worst = std::max(worst, d);
          total += d;
          ++samples;
        }
      }
    }
    EXPECT_LT(Flat(leader->transform().position(), corner), 1.0f);
  }
  // Aiming at one point, the followers queue behind each other: a line of twelve agents a metre
  // wide trails the leader, and nobody falls further behind than the length of that line.
  EXPECT_LT(worst, 16.0f);
  EXPECT_LT(total / float(samples), 8.0f);
}

// Bonus followers are cloned on top of each other inside their leader; once they walk they part.
TEST_F(NavMeshAgentTest, AgentsClonedOnOneSpotSpreadOutAsTheyWalk) {
  OpenFloor();
  std::vector<NavMeshAgent*> clones;
  for (int i = 0; i < 10; ++i)
    clones.push_back(Agent("Follower(Clone)", {0, 0, 0}));
  Frame();
  for (NavMeshAgent* clone : clones)
    ASSERT_TRUE(clone->SetDestination({0, 0, 12}));
  RunSeconds(8);
  float closest = 1e9f;
  for (size_t i = 0; i < clones.size(); ++i) {
    EXPECT_LT(Flat(clones[i]->transform().position(), {0, 0, 12}), 4.0f) << i;
    for (size_t j = i + 1; j < clones.size(); ++j)
      closest = std::min(
          closest, Flat(clones[i]->transform().position(), clones[j]->transform().position()));
  }
  EXPECT_GT(closest, 0.8f);
}

// Counts trigger entries by the other collider's name.
class TriggerCounter final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { entered.push_back(other.name()); }
  std::vector<std::string> entered;
};

TEST_F(NavMeshAgentTest, AnAgentCarryingAKinematicBodyAndATriggerSetsOffTriggers) {
  FixtureLevel();
  GameObject* zone = Box("BonusZone", {5, 1, 5}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<TriggerCounter>();
  // The zone is a trigger, so the mesh runs through it.
  NavMeshAgent* agent = Agent("Leader", {5, 0, -5});
  GameObject& go = agent->gameObject();
  go.AddComponent<Rigidbody>()->SetIsKinematic(true);
  go.AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
  GameObject* scan = GameObject::Create("ScanTrigger", &go);
  scan->transform().SetLocalPosition({0, 1, 0});
  auto* scanSphere = scan->AddComponent<SphereCollider>();
  scanSphere->SetRadius(1.5f);
  scanSphere->SetIsTrigger(true);
  ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
  RunSeconds(6);
  EXPECT_LT(Flat(go.transform().position(), {5, 0, 8}), 0.2f);
  // Both the body's collider and the child trigger passed through the zone, once each.
  EXPECT_EQ(std::count(zoneLog->entered.begin(), zoneLog->entered.end(), "Leader"), 1);
  EXPECT_EQ(std::count(zoneLog->entered.begin(), zoneLog->entered.end(), "ScanTrigger"), 1);
}

}  // namespace
}  // namespace sg
