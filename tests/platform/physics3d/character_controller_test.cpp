#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::EventLog;
using testing::PhysicsSceneTest;

// A runner-sized controller (height 2, radius 0.5, centre 1 up: its feet at the object's origin).
class CharacterControllerTest : public PhysicsSceneTest {
 protected:
  CharacterController* Runner(Vec3 feet, const std::string& name = "Runner") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    return cc;
  }
  static Vec3 Feet(const CharacterController* cc) { return cc->transform().position(); }
};

TEST_F(CharacterControllerTest, WalksOnAFloorAndStaysGrounded) {
  Floor();
  CharacterController* cc = Runner({0, 0.2f, 0});
  for (int i = 0; i < 120; ++i) {
    cc->Move(Vec3{6, -1, 0} / 60.0f);
    Frame();
  }
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::kBelow);
  EXPECT_NEAR(Feet(cc).x, 12.0f, 0.01f);
  // It stands skinWidth above the floor.
  EXPECT_NEAR(Feet(cc).y, cc->skinWidth(), 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItRunsInto) {
  Floor();
  Box("Wall", {2, 1, 0}, {1, 2, 10});  // its face at x = 1.5
  CharacterController* cc = Runner({0, 0.1f, 0});
  for (int i = 0; i < 60; ++i) {
    cc->Move(Vec3{4, -1, 4} / 60.0f);
    Frame();
  }
  // Blocked in x a radius plus skin from the face, still moving along the wall in z.
  EXPECT_NEAR(Feet(cc).x, 1.5f - cc->radius() - cc->skinWidth(), 0.02f);
  EXPECT_NEAR(Feet(cc).z, 4.0f, 0.05f);
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::kSides | CollisionFlags::kBelow);
}

TEST_F(CharacterControllerTest, StopsUnderACeilingAndReportsAbove) {
  Floor();
  Box("Ceiling", {0, 3, 0}, {10, 0.2f, 10});  // underside at 2.9
  CharacterController* cc = Runner({0, 0.1f, 0});
  const CollisionFlags flags = cc->Move({0, 2, 0});
  EXPECT_TRUE(HasAny(flags, CollisionFlags::kAbove));
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc).y + cc->height(), 2.9f - cc->skinWidth(), 0.02f);
}

TEST_F(CharacterControllerTest, ClimbsAStepBelowTheStepOffsetButNotAHigherOne) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.45f, false}}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    Box("Step", {3, c.stepHeight / 2, 0}, {2, c.stepHeight, 4});  // face at x = 2
    CharacterController* cc = Runner({0, 0.1f, 0});
    for (int i = 0; i < 60; ++i) {
      cc->Move(Vec3{4, -1, 0} / 60.0f);
      Frame();
    }
    if (c.climbs) {
      EXPECT_GT(Feet(cc).x, 3.0f) << c.stepHeight;
      EXPECT_NEAR(Feet(cc).y, c.stepHeight + cc->skinWidth(), 0.02f) << c.stepHeight;
    } else {
      // Held back where the rounded bottom meets the step's edge.
      EXPECT_LT(Feet(cc).x, 2 - cc->radius()) << c.stepHeight;
      EXPECT_GT(Feet(cc).x, 2 - cc->radius() - 2 * cc->skinWidth()) << c.stepHeight;
      EXPECT_NEAR(Feet(cc).y, cc->skinWidth(), 0.02f) << c.stepHeight;
    }
    EXPECT_TRUE(cc->isGrounded()) << c.stepHeight;
  }
}

TEST_F(CharacterControllerTest, SlidesDownASlopeSteeperThanTheLimitAndWalksUpAGentleOne) {
  struct Case {
    float degrees;
    bool walkable;
  };
  for (const Case c : {Case{60, false}, Case{25, true}}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    GameObject* slope = Box("Slope", {0, 0, 0}, {20, 1, 6});
    slope->transform().SetEulerAngles({0, 0, c.degrees});
    const Vec3 normal = slope->transform().up();
    const Vec3 downhill = Vec3{normal.x, 0, normal.z}.Normalized();
    // Start just above the slope's surface at the origin.
    CharacterController* cc = Runner(normal * 0.5f + Vec3{0, 0.2f, 0});
    const Vec3 start = Feet(cc);
    float fall = 0;
    for (int i = 0; i < 30; ++i) {
      fall = cc->isGrounded() ? -1.0f : fall - 9.81f / 60.0f;
      // Walk uphill while falling with gravity.
      cc->Move((-downhill * 2.0f + Vec3{0, fall, 0}) / 60.0f);
      Frame();
    }
    const float along = Vec3::Dot(Feet(cc) - start, downhill);
    if (c.walkable)
      EXPECT_LT(along, -0.5f) << "climbed the gentle slope";
    else
      EXPECT_GT(along, 0.1f) << "slid down the steep slope";
    EXPECT_TRUE(cc->isGrounded()) << c.degrees;
  }
}

TEST_F(CharacterControllerTest, NeverFallsThroughAThinPlatform) {
  // Frame-based gravity makes falls fast: a runner several frames into a fall moves metres per
  // frame. Whatever the speed, it lands on the platform (top at y = 0.025).
  for (const float speed : {-60.0f, -300.0f, -1200.0f, -6000.0f}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Box("Platform", {0, 0, 0}, {4, 0.05f, 4});
    CharacterController* cc = Runner({0, 30, 0});
    for (int i = 0; i < 200 && !cc->isGrounded(); ++i) {
      cc->Move(Vec3{0, speed, 0} / 60.0f);
      Frame();
    }
    EXPECT_TRUE(cc->isGrounded()) << speed;
    EXPECT_NEAR(Feet(cc).y, 0.025f + cc->skinWidth(), 0.02f) << speed;
  }
  // Jumping up into it from below at the launch pad's speed stops under it.
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineConfig{});
  Box("Platform", {0, 0, 0}, {4, 0.05f, 4});
  CharacterController* cc = Runner({0, -5, 0});
  for (int i = 0; i < 30; ++i) {
    cc->Move(Vec3{0, 30, 0} / 60.0f);
    Frame();
  }
  EXPECT_TRUE(HasAny(cc->collisionFlags(), CollisionFlags::kAbove));
  EXPECT_LT(Feet(cc).y + cc->height(), -0.025f);
}

TEST_F(CharacterControllerTest, RunsThroughATriggerVolumeEnteringAndLeavingOnce) {
  Floor();
  GameObject* zone = TriggerBox("Zone", {5, 1, 0}, {0.3f, 2, 4});
  auto* zoneLog = zone->AddComponent<EventLog>();
  CharacterController* cc = Runner({0, 0.1f, 0});
  auto* runnerLog = cc->gameObject().AddComponent<EventLog>();
  for (int i = 0; i < 120; ++i) {
    cc->Move(Vec3{7, -1, 0} / 60.0f);
    Frame();
  }
  EXPECT_GT(Feet(cc).x, 10.0f) << "a trigger does not block";
  EXPECT_EQ(runnerLog->Count("tenter Zone"), 1);
  EXPECT_EQ(runnerLog->Count("texit Zone"), 1);
  EXPECT_EQ(zoneLog->Count("tenter Runner"), 1);
  EXPECT_EQ(zoneLog->Count("texit Runner"), 1);
  EXPECT_EQ(runnerLog->Count("hit Zone"), 0);
}

TEST_F(CharacterControllerTest, PassesThroughOtherControllersUnlessAskedToCollide) {
  for (const bool collide : {false, true}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    CharacterController* standing = Runner({3, 0.1f, 0}, "Standing");
    CharacterController* runner = Runner({0, 0.1f, 0});
    runner->SetCollidesWithControllers(collide);
    for (int i = 0; i < 90; ++i) {
      standing->Move({0, -0.02f, 0});
      runner->Move(Vec3{6, -1, 0} / 60.0f);
      Frame();
    }
    if (collide)  // the mover keeps its skin free of the other capsule
      EXPECT_NEAR(Feet(runner).x, 3 - 2 * runner->radius() - runner->skinWidth(), 0.01f);
    else
      EXPECT_NEAR(Feet(runner).x, 9.0f, 0.01f);
  }
}

TEST_F(CharacterControllerTest, ReportsEachColliderItTouchesOncePerMove) {
  Floor();
  Box("Wall", {2, 1, 0}, {1, 2, 10});
  CharacterController* cc = Runner({0, 0.1f, 0});
  auto* log = cc->gameObject().AddComponent<EventLog>();
  for (int i = 0; i < 40; ++i) {
    log->lines.clear();
    cc->Move(Vec3{6, -1, 0} / 60.0f);
    Frame();
  }
  // Pressed against the wall, standing on the floor: one call for each, every move.
  EXPECT_EQ(log->Count("hit Wall"), 1);
  EXPECT_EQ(log->Count("hit Floor"), 1);
  EXPECT_EQ(log->lines.size(), 2u);
}

TEST_F(CharacterControllerTest, SeesStaticCollidersWhereGameCodeMovedThemThisFrame) {
  Floor();
  GameObject* gate = Box("Gate", {20, 1, 0}, {0.2f, 2, 4});
  CharacterController* cc = Runner({0, 0.1f, 0});
  Frames(3);
  gate->transform().SetPosition({1, 1, 0});  // no physics step between this and the move
  cc->Move({2, 0, 0});
  EXPECT_NEAR(Feet(cc).x, 0.9f - cc->radius() - cc->skinWidth(), 0.02f);
  EXPECT_TRUE(HasAny(cc->collisionFlags(), CollisionFlags::kSides));
}

// A controller standing still asks the same move every frame, and the answer may be kept; a
// change to what it stands on, made right before the next move (no step between), must show.
TEST_F(CharacterControllerTest, AStandingControllerNoticesWhatChangesUnderIt) {
  constexpr int kIgnored = 9;  // a layer the runner's does not collide with
  struct Case {
    const char* name;
    std::function<void(GameObject& floor)> change;
    float floorTop;  // where the floor's top is after the change; −1 when it no longer holds
  };
  const Case cases[] = {
      {"floor lowered",
       [](GameObject& f) {
         f.transform().SetPosition({0, -1, 0});
       },
       -0.5f},
      {"floor raised into it",
       [](GameObject& f) {
         f.transform().SetPosition({0, -0.2f, 0});
       },
       0.3f},
      {"floor switched off",
       [](GameObject& f) { f.GetComponent<BoxCollider>()->SetEnabled(false); }, -1},
      {"floor destroyed", [](GameObject& f) { DestroyImmediate(&f); }, -1},
      {"floor on an ignored layer", [](GameObject& f) { f.SetLayer(kIgnored); }, -1},
      {"layers no longer collide", [](GameObject&) { Physics::IgnoreLayerCollision(0, 0); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Physics::IgnoreLayerCollision(0, kIgnored);
    GameObject* floor = Floor();
    CharacterController* cc = Runner({0, 0.5f, 0});
    auto* log = cc->gameObject().AddComponent<EventLog>();
    for (int i = 0; i < 10; ++i) {
      cc->Move({0, -1, 0});
      Frame();
    }
    const Vec3 resting = Feet(cc);
    log->lines.clear();
    for (int i = 0; i < 3; ++i)
      cc->Move({0, -1, 0});
    ASSERT_EQ(Feet(cc), resting) << "standing still";
    EXPECT_EQ(log->Count("hit Floor"), 3) << "the ground is reported on every move";
    EXPECT_TRUE(cc->isGrounded());

    c.change(*floor);
    cc->Move({0, -1, 0});
    if (c.floorTop > -1) {  // on the floor where it is now, pushed out of it if need be
      EXPECT_GE(Feet(cc).y, c.floorTop - 1e-3f);
      EXPECT_LE(Feet(cc).y, c.floorTop + cc->skinWidth() + 0.01f);
      EXPECT_TRUE(cc->isGrounded());
    } else {
      EXPECT_NEAR(Feet(cc).y, resting.y - 1, 1e-4f) << "nothing below any more";
      EXPECT_FALSE(cc->isGrounded());
    }
  }
}

// Controllers pass through each other, so a move need not bring the others up to date, unless
// one of the two collides with controllers or a query asks to see them.
TEST_F(CharacterControllerTest, SeesAnotherControllerWhereItMovedThisFrameWhenEitherCollides) {
  for (const bool moverCollides : {true, false}) {
    SCOPED_TRACE(moverCollides ? "the mover collides" : "the other collides");
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    CharacterController* other = Runner({10, 0.1f, 0}, "Other");
    CharacterController* runner = Runner({0, 0.1f, 0});
    runner->SetCollidesWithControllers(moverCollides);
    other->SetCollidesWithControllers(!moverCollides);
    Frames(3);
    other->Move({-7, 0, 0});  // to x = 3, with no step since
    runner->Move({6, 0, 0});
    EXPECT_NEAR(Feet(runner).x, 3 - 2 * runner->radius() - runner->skinWidth(), 0.02f);
  }
}

TEST_F(CharacterControllerTest, QueriesThatHitControllersFindThemWhereTheyMovedThisFrame) {
  Floor();
  CharacterController* cc = Runner({0, 0.1f, 0});
  Frames(3);
  cc->Move({5, 0, 0});  // no step since
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Floor") << "controllers are not seen by default";
  Physics::SetQueriesHitControllers(true);
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, cc);
  EXPECT_NEAR(hit.point.y, Feet(cc).y + cc->height(), 0.01f);
}

// Moves along one axis, in each of the six directions, with a box ahead and one just behind
// (touching the skin, as the floor under a runner about to jump): the box ahead stops it, the
// one behind does not.
TEST_F(CharacterControllerTest, AMoveAlongOneAxisStopsAtWhatIsAheadNotAtWhatIsBehind) {
  const Vec3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3 d : directions) {
    SCOPED_TRACE(::testing::Message() << "direction " << d.x << " " << d.y << " " << d.z);
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    CharacterController* cc = Runner({0, -1, 0});  // its centre at the origin
    const float extent =
        (d.y != 0 ? cc->height() / 2 : cc->radius()) + cc->skinWidth();  // centre to skin
    // Box faces 2 units ahead of the skin, and 0.0005 behind it.
    const Vec3 thin = Vec3{1, 1, 1} - Vec3{std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
    const Vec3 size = thin * 6 + Vec3{1, 1, 1} * 0.5f;
    Box("Ahead", d * (extent + 2 + 0.25f), size);
    Box("Behind", d * -(extent + 0.0005f + 0.25f), size);
    Frames(2);
    cc->Move(d * 3);
    const Vec3 centre = cc->transform().position() + Vec3{0, 1, 0};
    EXPECT_NEAR(Vec3::Dot(centre, d), 2, 0.01f) << "stopped a skin short of the box ahead";
    EXPECT_NE(cc->collisionFlags(), CollisionFlags::kNone);
  }
}

// Moves look at what stands in the world at the moment of the call: a wall made since the last
// step, static or on a body, stops a move right away.
TEST_F(CharacterControllerTest, IsStoppedByAWallMadeThisFrame) {
  for (const bool onBody : {false, true}) {
    SCOPED_TRACE(onBody ? "wall on a kinematic body" : "static wall");
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    CharacterController* cc = Runner({0, 0.1f, 0});
    Frames(3);
    cc->Move({0.5f, 0, 0});  // the moves so far knew a world without the wall
    GameObject* wall = Box("Wall", {2, 1, 0}, {0.2f, 2, 4});
    if (onBody)
      Body(wall, /*kinematic=*/true);
    cc->Move({3, 0, 0});
    EXPECT_NEAR(Feet(cc).x, 1.9f - cc->radius() - cc->skinWidth(), 0.02f);
    EXPECT_TRUE(HasAny(cc->collisionFlags(), CollisionFlags::kSides));
  }
}

// A runner over a course of boxes with frame-based gravity and jumps, as the race plays it.
std::vector<Vec3> RunCourse() {
  std::vector<Vec3> trace;
  for (int i = 0; i < 30; ++i) {
    GameObject* platform = GameObject::Create("Platform");
    platform->transform().SetPosition({i * 3.0f, float(i % 4) * 0.5f - 1, 0});
    platform->AddComponent<BoxCollider>()->SetSize({2.5f, 0.3f, 2});
  }
  GameObject* go = GameObject::Create("Runner");
  go->transform().SetPosition({0, 1, 0});
  auto* cc = go->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  float y = 0;
  for (int frame = 0; frame < 600; ++frame) {
    y += -9.81f * 6;
    if (cc->isGrounded() && y < -1)
      y = -1;
    if (cc->isGrounded() && frame % 40 == 0)
      y = 80;
    cc->Move(Vec3{7, y, 0} / 60.0f);
    Engine::Current().RunFrame(1.0 / 60.0);
    trace.push_back(go->transform().position());
  }
  return trace;
}

TEST_F(CharacterControllerTest, GivesTheSameResultOnEveryRun) {
  const std::vector<Vec3> first = RunCourse();
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineConfig{});
  const std::vector<Vec3> second = RunCourse();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], second[i]) << "frame " << i;
  EXPECT_GT(first.back().x, 10.0f) << "the course was actually run";
}

}  // namespace
}  // namespace sg
