/*
 * Runs small scenes through the fixed-step simulation and checks which objects hear a contact
 * begin, last and end, how often and in what order. OrderLog sends the calls of all its instances
 * to one global list, so order across objects can be compared; EventLog keeps a list per
 * component, for counting. A test builds its objects, lets time pass through Step, Frame or
 * RunSeconds, and then reads the logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::EventLog;
using testing::PhysicsSceneTest;

// Every contact callback of every logged object, in delivery order, step by step.
std::vector<std::string> g_events;

// Holds no state of its own: calls heard by different objects fall into a single sequence, which
// per-object lists could not give.
class OrderLog : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
  void OnCollisionStay(const Collision& c) override { Note("stay", c); }
  void OnCollisionExit(const Collision& c) override { Note("exit", c); }

 private:
  void Note(const char* what, const Collision& c) {
    g_events.push_back(name() + " " + what + " " + c.gameObject->name());
  }
};

class ContactEventsTest : public PhysicsSceneTest {
 protected:
  // The list is a global and outlives each test; without the clear, a test that expects it empty
  // could meet the entries of an earlier one.
  void SetUp() override { g_events.clear(); }
  // Runs one fixed step (0.02 s) of frames and returns what was delivered in it.
  std::vector<std::string> Step() {
    // Drops what earlier frames delivered, so that the result covers the coming step alone.
    g_events.clear();
    const double fixed = engine().time().fixedTime;
    // A frame that leaves fixedTime unchanged ran no fixed step, so frames go on until it moves.
    // Comparing doubles exactly is fine here, since an untouched value equals its own copy. The
    // loop needs running time: were fixedTime to stand still, it would not end.
    while (engine().time().fixedTime == fixed)
      Frame();
    return g_events;
  }
};

TEST_F(ContactEventsTest, EachPairEntersStaysAndExitsOncePerStepInCreationOrder) {
  GameObject* floor = Floor();
  floor->AddComponent<OrderLog>();
  // Half the height is 0.5, so both undersides start 0.005 above the floor: apart at creation, and
  // level with each other so that they land together.
  GameObject* a = Box("A", {-2, 0.505f, 0}, {1, 1, 1});
  GameObject* b = Box("B", {2, 0.505f, 0}, {1, 1, 1});
  for (GameObject* go : {a, b}) {
    Body(go);
    go->AddComponent<OrderLog>();
  }
  std::vector<std::string> first;
  // Closing the gap may take more than one step, and a step without contact returns an empty list.
  // The first list with something in it is the landing; after ten steps (0.2 s) the search gives
  // up.
  for (int i = 0; i < 10 && first.empty(); ++i)
    first = Step();
  // Both boxes touch down in the same step: the floor was created first, so its pairs come
  // first, and within each pair the floor hears before the box.
  EXPECT_EQ(first, (std::vector<std::string>{"Floor enter A", "A enter Floor", "Floor enter B",
                                             "B enter Floor"}));
  EXPECT_EQ(Step(), (std::vector<std::string>{"Floor stay A", "A stay Floor", "Floor stay B",
                                              "B stay Floor"}));
  // Lifting one box away ends its pair only.
  b->transform().SetPosition({2, 10, 0});
  // A's pair is untouched and keeps its place ahead of B's. The exit arrives in the first step
  // after the move, once to each side.
  EXPECT_EQ(Step(), (std::vector<std::string>{"Floor stay A", "A stay Floor", "Floor exit B",
                                              "B exit Floor"}));
}

TEST_F(ContactEventsTest, ContactsCarryPointsAndNormalsSeenFromEachSide) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<EventLog>();
  GameObject* box = Box("Box", {0, 3, 0}, {1, 1, 1});
  Body(box);
  auto* boxLog = box->AddComponent<EventLog>();
  // The underside starts at 2.5. At earth gravity that drop takes about 0.7 s, so the landing is
  // well inside the run.
  RunSeconds(1.5);
  ASSERT_FALSE(boxLog->collisions.empty());
  // Note adds to both lists on each call, so the front entries of lines and collisions describe
  // the same callback. No frame runs after this, so the reference stays valid.
  const Collision& landing = boxLog->collisions.front();
  EXPECT_EQ(boxLog->lines.front(), "enter Floor");
  EXPECT_EQ(landing.collider, floor->GetComponent<BoxCollider>());
  EXPECT_EQ(landing.rigidbody, nullptr) << "the floor is static";
  EXPECT_GE(landing.contactCount(), 2) << "a box lands on an edge or a face";
  for (const ContactPoint& p : landing.contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 0.01f) << "out of the floor, towards the box";
    EXPECT_NEAR(p.point.y, 0.0f, 0.1f) << "between the surfaces, which overlap on impact";
    EXPECT_EQ(p.thisCollider, box->GetComponent<BoxCollider>());
  }
  // The floor sees the falling box coming down at it.
  ASSERT_FALSE(floorLog->collisions.empty());
  const Collision& seenByFloor = floorLog->collisions.front();
  EXPECT_EQ(seenByFloor.rigidbody, box->GetComponent<Rigidbody>());
  // The drop of 2.5 ends near 7 m/s at earth gravity, so the bound checks the sign and rough size
  // and leaves the exact speed open.
  EXPECT_LT(seenByFloor.relativeVelocity.y, -3.0f);
  // The normal points towards whoever receives the callback: up for the box, down for the floor.
  EXPECT_NEAR(seenByFloor.contacts.front().normal.y, -1.0f, 0.01f);
}

TEST_F(ContactEventsTest, ChildCollidersReportToTheirObjectAndToTheBodysObject) {
  Floor();
  GameObject* ninja = GameObject::Create("Ninja");
  ninja->transform().SetPosition({0, 0.76f, 0});
  Body(ninja);
  auto* bodyLog = ninja->AddComponent<EventLog>();
  // Foot and hand are placed in world space: the foot's underside is at 0.26 - 0.25 = 0.01, the
  // hand's at 1.01. Only the foot can reach the floor while the body stays upright.
  GameObject* foot = Box("Foot", {0, 0.26f, 0}, {0.5f, 0.5f, 0.5f}, ninja);
  auto* footLog = foot->AddComponent<EventLog>();
  GameObject* hand = Box("Hand", {0, 1.26f, 0}, {0.5f, 0.5f, 0.5f}, ninja);
  auto* handLog = hand->AddComponent<EventLog>();
  RunSeconds(1.5);
  EXPECT_EQ(footLog->Count("enter Floor"), 1);
  EXPECT_EQ(handLog->Count("enter Floor"), 0) << "the hand never touched the floor";
  EXPECT_GE(bodyLog->Count("enter Floor"), 1) << "the body hears its foot's contact";
  // The two children form one body: it rests on the foot's box, bottom at 0.
  EXPECT_NEAR(foot->transform().position().y, 0.25f, 0.05f);
}

TEST_F(ContactEventsTest, LayerMatrixAndLayerChangesTakeEffectAtOnce) {
  const int ghost = 8;
  Physics::IgnoreLayerCollision(ghost, 0);
  Floor();
  GameObject* box = Box("Box", {0, 0.6f, 0}, {1, 1, 1});
  Body(box);
  auto* log = box->AddComponent<EventLog>();
  RunSeconds(0.5);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f) << "on the default layer it rests";
  EXPECT_EQ(log->Count("enter Floor"), 1);
  // The box is at rest on the floor when its layer changes, so the exit comes from the new layer
  // alone and not from any movement.
  box->SetLayer(ghost);
  RunSeconds(0.5);
  EXPECT_LT(box->transform().position().y, -0.3f) << "on an ignored layer it falls through";
  EXPECT_EQ(log->Count("exit Floor"), 1);
  // Asked with the two layers swapped: the setting holds for the pair, whichever comes first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, ghost));
}

TEST_F(ContactEventsTest, KinematicBodiesReportContactsWithStaticAndKinematicOnes) {
  GameObject* wall = Box("Wall", {3, 0, 0}, {1, 2, 2});
  auto* wallLog = wall->AddComponent<EventLog>();
  GameObject* car = Box("Car", {0, 0, 0}, {1, 1, 1});
  Body(car, true);
  auto* carLog = car->AddComponent<EventLog>();
  GameObject* other = Box("Other", {0, 0, 3}, {1, 1, 1});
  Body(other, true);
  // The car covers 60 × 0.05 = 3. Its front meets the wall's face at 2.5 when its centre is at 2,
  // after about 40 frames, and it spends the rest inside the wall. One enter must cover that whole
  // overlap.
  for (int i = 0; i < 60; ++i) {
    car->transform().Translate({0.05f, 0, 0}, Space::kWorld);
    other->transform().Translate({0.05f, 0, 0}, Space::kWorld);
    Frame();
  }
  EXPECT_EQ(carLog->Count("enter Wall"), 1);
  EXPECT_EQ(wallLog->Count("enter Car"), 1);
  EXPECT_EQ(carLog->Count("enter Other"), 0) << "they move side by side, 3 apart";
  // A kinematic body moved into another kinematic one.
  other->transform().SetPosition(car->transform().position() + Vec3{0, 0, 0.5f});
  // The boxes are 1 deep and 0.5 apart, so they overlap by half; 0.05 s has room for two fixed
  // steps to notice it.
  RunSeconds(0.05);
  EXPECT_EQ(carLog->Count("enter Other"), 1);
}

TEST_F(ContactEventsTest, DisabledColliderLeavesTheWorldAndTheOtherSideHearsTheExit) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<EventLog>();
  GameObject* box = Box("Box", {0, 0.55f, 0}, {1, 1, 1});
  Body(box);
  auto* boxLog = box->AddComponent<EventLog>();
  RunSeconds(0.2);
  ASSERT_EQ(floorLog->Count("enter Box"), 1);
  // Only the collider goes; the body stays and is still moved by gravity.
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  RunSeconds(0.5);
  EXPECT_EQ(floorLog->Count("exit Box"), 1);
  EXPECT_EQ(boxLog->Count("exit Floor"), 0) << "the collider that left hears nothing";
  EXPECT_LT(box->transform().position().y, 0.0f) << "without a collider it falls";
}

TEST_F(ContactEventsTest, DisabledComponentsStillHearAndDestroyedObjectsDoNot) {
  Floor();
  GameObject* a = Box("A", {-2, 0.55f, 0}, {1, 1, 1});
  GameObject* b = Box("B", {2, 0.55f, 0}, {1, 1, 1});
  Body(a);
  Body(b);
  auto* logA = a->AddComponent<EventLog>();
  logA->SetEnabled(false);
  b->AddComponent<OrderLog>();  // writes to g_events, which outlives B
  // B goes before any time has passed. It would have landed together with A, whose count below
  // shows that the run was long enough for a landing.
  Destroy(b);
  RunSeconds(0.2);
  EXPECT_EQ(logA->Count("enter Floor"), 1);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(ContactEventsTest, SleepingBodiesGetNoStayEvents) {
  Floor();
  GameObject* box = Box("Box", {0, 0.55f, 0}, {1, 1, 1});
  Rigidbody* body = Body(box);
  auto* log = box->AddComponent<EventLog>();
  RunSeconds(4);
  ASSERT_TRUE(body->IsSleeping());
  // Forgets the landing and the stays before sleep, so the checks below see new events only.
  log->lines.clear();
  RunSeconds(0.5);
  EXPECT_TRUE(log->lines.empty());
  body->WakeUp();
  RunSeconds(0.1);
  EXPECT_GE(log->Count("stay Floor"), 1);
  EXPECT_EQ(log->Count("enter Floor"), 0) << "the pair never ended";
}

// A pair resting with no component that listens to stays on either side still reports them to
// a listener added later, on the body's own object or on the other side's.
TEST_F(ContactEventsTest, AStayListenerAddedToAQuietPairHearsIt) {
  // Overrides the enter callback alone, so neither side of the pair asks for stays until a log is
  // added.
  struct Quiet : Component {
    void OnCollisionEnter(const Collision&) override { ++enters; }
    int enters = 0;
  };
  GameObject* floor = Floor();
  GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1});
  Body(box)->SetUseGravity(false);  // resting on the floor, awake, touching every step
  auto* quiet = box->AddComponent<Quiet>();
  floor->AddComponent<Quiet>();
  RunSeconds(0.5);
  ASSERT_EQ(quiet->enters, 1);
  auto* boxLog = box->AddComponent<EventLog>();
  RunSeconds(0.1);
  // 0.1 s is five fixed steps; asking for four leaves room for one lost at the edges of the run.
  EXPECT_GE(boxLog->Count("stay Floor"), 4);
  auto* floorLog = floor->AddComponent<EventLog>();
  RunSeconds(0.1);
  EXPECT_GE(floorLog->Count("stay Box"), 4);
  EXPECT_EQ(floorLog->Count("enter Box"), 0) << "the pair never ended";
}

}  // namespace
}  // namespace sg
