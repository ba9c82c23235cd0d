#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::EventLog;
using testing::PhysicsSceneTest;

class CapsuleContactTest : public PhysicsSceneTest {
 protected:
  // A dynamic capsule (radius 0.2, height 1) at `at`, turned by `euler`, locked to the side
  // plane as ragdolls are (the pairs met in closed form).
  static Rigidbody* Capsule(const std::string& name, Vec3 at, Vec3 euler) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles(euler);
    auto* c = go->AddComponent<CapsuleCollider>();
    c->SetRadius(0.2f);
    c->SetHeight(1);
    c->SetDirection(1);
    Rigidbody* body = Body(go);
    body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                         RigidbodyConstraints::kFreezeRotationX |
                         RigidbodyConstraints::kFreezeRotationY);
    return body;
  }
  // The lowest point of that capsule, from its segment's ends.
  static float Lowest(const Rigidbody& body) {
    const Vec3 a = body.transform().TransformPoint({0, 0.3f, 0});
    const Vec3 b = body.transform().TransformPoint({0, -0.3f, 0});
    return std::min(a.y, b.y) - 0.2f;
  }
};

// Capsules dropped onto a box come to rest on its top, whatever way they fall: lying (both ends
// on the floor), tilted, across the box's edge, or thrown down fast onto a thin ledge.
TEST_F(CapsuleContactTest, CapsulesComeToRestOnBoxesWithoutSinkingOrTunnelling) {
  struct Case {
    const char* name;
    Vec3 at, euler, velocity;
    Vec3 boxCentre, boxSize;  // the box's top is at y = 0 in every case
    float deepest;            // how far it may dent the box on landing
  };
  const Case cases[] = {
      {"lying", {0, 1, 0}, {0, 0, 90}, {}, {0, -0.5f, 0}, {6, 1, 6}, 0.06f},
      {"tilted", {0, 1, 0}, {0, 0, 35}, {}, {0, -0.5f, 0}, {6, 1, 6}, 0.06f},
      {"on a turned box", {0, 1, 0}, {0, 0, 90}, {}, {0, -0.5f, 0}, {3, 1, 3}, 0.06f},
      {"across the edge", {-0.1f, 1, 0}, {0, 0, 90}, {}, {-1, -0.5f, 0}, {2, 1, 2}, 0.06f},
      // Never out below the ledge.
      {"thrown onto a thin ledge",
       {0, 4, 0},
       {0, 0, 80},
       {0, -40, 0},
       {0, -0.05f, 0},
       {4, 0.1f, 4},
       0.1f},
  };
  for (const Case& c : cases) {
    for (const bool capsuleFirst : {false, true}) {  // Bullet orders a pair by creation
      engine_.reset();
      engine_ = std::make_unique<Engine>(EngineConfig{});
      Rigidbody* capsule = capsuleFirst ? Capsule("Capsule", c.at, c.euler) : nullptr;
      GameObject* box = Box("Box", c.boxCentre, c.boxSize);
      if (std::string(c.name) == "on a turned box")
        box->transform().SetEulerAngles({0, 30, 0});
      if (!capsuleFirst)
        capsule = Capsule("Capsule", c.at, c.euler);
      capsule->SetVelocity(c.velocity);
      float lowest = 10;
      for (int frame = 0; frame < 180; ++frame) {
        Frame();
        lowest = std::min(lowest, Lowest(*capsule));
      }
      EXPECT_GT(lowest, -c.deepest)
          << c.name << (capsuleFirst ? " capsule first" : "") << ": sank into the box";
      EXPECT_NEAR(Lowest(*capsule), 0.0f, 0.02f) << c.name;
      EXPECT_LT(capsule->velocity().Length(), 0.05f) << c.name << ": at rest";
      EXPECT_LT(capsule->angularVelocity().Length(), 0.1f) << c.name << ": at rest";
    }
  }
}

// A capsule caught inside a box leaves through the nearest face, without flying off.
TEST_F(CapsuleContactTest, ACapsuleInsideABoxLeavesThroughTheNearestFace) {
  Box("Block", {0, -1, 0}, {6, 2, 6});  // top at y = 0
  Rigidbody* capsule = Capsule("Capsule", {0, -0.35f, 0}, {0, 0, 90});
  float fastest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    fastest = std::max(fastest, capsule->velocity().Length());
  }
  EXPECT_NEAR(Lowest(*capsule), 0.0f, 0.03f) << "out through the top";
  EXPECT_LT(fastest, 8.0f) << "pushed out, not thrown";
  EXPECT_NEAR(capsule->transform().position().x, 0.0f, 0.2f);
}

// Spheres meet capsules on their side and on their rounded ends, and the events name both.
TEST_F(CapsuleContactTest, SpheresRestOnCapsulesSidesAndEnds) {
  struct Case {
    const char* name;
    Vec3 capsuleEuler;
    float restHeight;  // of the sphere's centre: the capsule's top plus the sphere's radius
  };
  const Case cases[] = {
      {"on the side", {0, 0, 90}, 0.2f + 0.25f},
      {"on the end", {0, 0, 0}, 0.5f + 0.25f},
  };
  for (const Case& c : cases) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    GameObject* post = GameObject::Create("Post");  // static, centred at the origin
    post->transform().SetEulerAngles(c.capsuleEuler);
    auto* shape = post->AddComponent<CapsuleCollider>();
    shape->SetRadius(0.2f);
    shape->SetHeight(1);
    shape->SetDirection(1);
    GameObject* ball = Sphere("Ball", {0, 1.5f, 0}, 0.25f);
    Rigidbody* body = Body(ball);
    // Kept over the top: a ball balanced on a round end would roll off.
    body->SetConstraints(RigidbodyConstraints::kFreezePositionX |
                         RigidbodyConstraints::kFreezePositionZ |
                         RigidbodyConstraints::kFreezeRotation);
    auto* log = ball->AddComponent<EventLog>();
    RunSeconds(2);
    EXPECT_NEAR(ball->transform().position().y, c.restHeight, 0.02f) << c.name;
    EXPECT_EQ(log->Count("enter Post"), 1) << c.name;
    ASSERT_FALSE(log->collisions.empty()) << c.name;
    const Collision& hit = log->collisions.back();
    ASSERT_FALSE(hit.contacts.empty()) << c.name;
    EXPECT_EQ(hit.contacts.front().otherCollider, shape) << c.name;
    EXPECT_GT(hit.contacts.front().normal.y, 0.95f) << c.name << ": out of the capsule, up";
  }
}

// Spheres locked to the side plane (a ragdoll's head and hips, a throwing star) come to rest on
// boxes, leave a box they start inside through the nearest face without being thrown, and do not
// pass through a thin ledge when thrown at it; the events name the box, with the normal out of it.
TEST_F(CapsuleContactTest, SpheresRestOnBoxesAndLeaveThemThroughTheNearestFace) {
  struct Case {
    const char* name;
    Vec3 at, velocity;
    Vec3 boxCentre, boxSize;  // the box's top is at y = 0 in every case
    float turn;               // of the box about the vertical, degrees
    float deepest;            // how far it may dent the box on landing
  };
  const Case cases[] = {
      {"dropped", {0.3f, 1, 0}, {}, {0, -0.5f, 0}, {6, 1, 6}, 0, 0.05f},
      {"on a turned box", {0.3f, 1, 0}, {}, {0, -0.5f, 0}, {3, 1, 3}, 30, 0.05f},
      {"inside near the top", {0.2f, -0.15f, 0}, {}, {0, -1, 0}, {6, 2, 6}, 0, 0.5f},
      {"thrown onto a thin ledge", {0, 4, 0}, {0, -40, 0}, {0, -0.05f, 0}, {4, 0.1f, 4}, 0, 0.15f},
  };
  constexpr float kRadius = 0.25f;
  for (const Case& c : cases) {
    for (const bool sphereFirst : {false, true}) {  // Bullet orders a pair by creation
      engine_.reset();
      engine_ = std::make_unique<Engine>(EngineConfig{});
      GameObject* ball = sphereFirst ? Sphere("Ball", c.at, kRadius) : nullptr;
      GameObject* box = Box("Box", c.boxCentre, c.boxSize);
      box->transform().SetEulerAngles({0, c.turn, 0});
      if (!sphereFirst)
        ball = Sphere("Ball", c.at, kRadius);
      Rigidbody* body = Body(ball);
      body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                           RigidbodyConstraints::kFreezeRotationX |
                           RigidbodyConstraints::kFreezeRotationY);
      body->SetVelocity(c.velocity);
      auto* log = ball->AddComponent<EventLog>();
      const std::string label = std::string(c.name) + (sphereFirst ? ", sphere first" : "");
      float lowest = 10, fastestUp = 0;
      for (int frame = 0; frame < 150; ++frame) {
        Frame();
        lowest = std::min(lowest, ball->transform().position().y - kRadius);
        fastestUp = std::max(fastestUp, body->velocity().y);
      }
      EXPECT_GT(lowest, -c.deepest) << label << ": sank into the box";
      EXPECT_NEAR(ball->transform().position().y, kRadius, 0.02f) << label;
      EXPECT_NEAR(ball->transform().position().x, c.at.x, 0.05f) << label << ": straight out";
      EXPECT_LT(fastestUp, 8.0f) << label << ": pushed out, not thrown";
      EXPECT_LT(body->velocity().Length(), 0.05f) << label << ": at rest";
      EXPECT_EQ(log->Count("enter Box"), 1) << label;
      ASSERT_FALSE(log->collisions.empty()) << label;
      const Collision& hit = log->collisions.back();
      ASSERT_FALSE(hit.contacts.empty()) << label;
      EXPECT_EQ(hit.contacts.front().otherCollider, box->GetComponent<Collider>()) << label;
      EXPECT_GT(hit.contacts.front().normal.y, 0.95f) << label << ": out of the box, up";
    }
  }
}

// A body with one collider carries that shape itself; one whose collider sits on a child object
// keeps a compound. Both turn alike under the same push (the same inertia) and name the same
// collider in their contacts and queries.
TEST_F(CapsuleContactTest, ABodysOnlyColliderActsAsInACompound) {
  Floor();
  Rigidbody* bodies[2] = {};
  CapsuleCollider* shapes[2] = {};
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create(i == 0 ? "Own" : "Child");
    go->transform().SetPosition({float(i) * 3, 2, 0});
    GameObject* holder = i == 0 ? go : GameObject::Create("Shape", go);
    shapes[i] = holder->AddComponent<CapsuleCollider>();
    shapes[i]->SetRadius(0.2f);
    shapes[i]->SetHeight(1);
    shapes[i]->SetCenter({0.3f, 0, 0});  // off the object's origin: the centre of mass follows
    bodies[i] = Body(go);
    bodies[i]->SetUseGravity(false);
  }
  Frame();
  for (Rigidbody* body : bodies)
    body->AddTorque({0, 0, 2}, ForceMode::kImpulse);
  Frame();
  EXPECT_NEAR(bodies[0]->angularVelocity().z, bodies[1]->angularVelocity().z, 1e-4f);
  EXPECT_GT(bodies[0]->angularVelocity().z, 0.1f);
  for (int i = 0; i < 2; ++i) {
    RaycastHit hit;
    const Vec3 centre = shapes[i]->transform().TransformPoint({0.3f, 0, 0});
    ASSERT_TRUE(Physics::Raycast(centre + Vec3{0, 0, -3}, {0, 0, 1}, hit, 10)) << i;
    EXPECT_EQ(hit.collider, shapes[i]);
    const auto near = Physics::OverlapSphere(centre, 0.1f);
    ASSERT_EQ(near.size(), 1u) << i;
    EXPECT_EQ(near.front(), shapes[i]);
  }
  for (Rigidbody* body : bodies) {
    body->SetAngularVelocity({});
    body->SetUseGravity(true);
    body->gameObject().AddComponent<EventLog>();
  }
  RunSeconds(2);
  for (int i = 0; i < 2; ++i) {
    const auto* log = bodies[i]->gameObject().GetComponent<EventLog>();
    ASSERT_EQ(log->Count("enter Floor"), 1) << i;
    EXPECT_EQ(log->collisions.front().contacts.front().thisCollider, shapes[i]) << i;
  }
}

}  // namespace
}  // namespace sg
