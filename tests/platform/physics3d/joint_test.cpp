#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics_scene.h"
#include "platform/physics3d/joint.h"

namespace sg {
namespace {

using testing::PhysicsSceneTest;

class JointTest : public PhysicsSceneTest {
 protected:
  // A 0.2 × 1 × 0.2 link hanging below `top`, in the side plane.
  Rigidbody* Link(const std::string& name, Vec3 top) {
    GameObject* go = Box(name, top - Vec3{0, 0.5f, 0}, {0.2f, 1, 0.2f});
    Rigidbody* body = Body(go);
    body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                         RigidbodyConstraints::kFreezeRotationX |
                         RigidbodyConstraints::kFreezeRotationY);
    return body;
  }
};

TEST_F(JointTest, AChainOfHingedLinksHangsTogetherInThePlane) {
  // A limp chain of eight links, the first pinned to the world at its top, starting sideways.
  std::vector<Rigidbody*> links;
  for (int i = 0; i < 8; ++i) {
    Rigidbody* link = Link("Link" + std::to_string(i), {0, 0, 0});
    link->SetDrag(1);  // so that the swinging settles
    link->SetAngularDrag(2);
    link->transform().SetEulerAngles({0, 0, 90});
    link->transform().SetPosition({0.5f + i * 1.0f, 0, 0});
    auto* hinge = link->gameObject().AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    hinge->SetAnchor({0, 0.5f, 0});  // the link's top end
    if (!links.empty())
      hinge->SetConnectedBody(links.back());
    links.push_back(link);
  }
  RunSeconds(1);
  for (size_t i = 1; i < links.size(); ++i) {
    const Vec3 top = links[i]->transform().TransformPoint({0, 0.5f, 0});
    const Vec3 bottom = links[i - 1]->transform().TransformPoint({0, -0.5f, 0});
    EXPECT_LT(Vec3::Distance(top, bottom), 0.02f) << "while swinging, link " << i;
  }
  RunSeconds(15);
  // Hanging straight down from the pin.
  for (size_t i = 0; i < links.size(); ++i) {
    const Vec3 p = links[i]->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 0.25f) << i;
    EXPECT_NEAR(p.y, -0.5f - float(i), 0.1f) << i;
    EXPECT_EQ(p.z, 0.0f) << "locked to the side plane";
  }
}

// The solver's passes per step reach the joints: a chain solved once per step comes apart at its
// hinges far more while it swings than one solved ten times.
TEST_F(JointTest, FewerSolverPassesLeaveAChainLooser) {
  const auto widestGap = [this](int iterations) {
    Physics::SetSolverIterations(iterations);
    std::vector<Rigidbody*> links;
    for (int i = 0; i < 8; ++i) {
      Rigidbody* link = Link("Loose" + std::to_string(iterations) + "_" + std::to_string(i), {});
      link->transform().SetEulerAngles({0, 0, 90});
      link->transform().SetPosition({0.5f + i * 1.0f, 20.0f * float(iterations), 0});
      auto* hinge = link->gameObject().AddComponent<HingeJoint>();
      hinge->SetAxis({0, 0, 1});
      hinge->SetAnchor({0, 0.5f, 0});
      if (!links.empty())
        hinge->SetConnectedBody(links.back());
      links.push_back(link);
    }
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Frame();
      for (size_t i = 1; i < links.size(); ++i) {
        const Vec3 top = links[i]->transform().TransformPoint({0, 0.5f, 0});
        const Vec3 bottom = links[i - 1]->transform().TransformPoint({0, -0.5f, 0});
        widest = std::max(widest, Vec3::Distance(top, bottom));
      }
    }
    for (Rigidbody* link : links)
      Destroy(&link->gameObject());
    Frame();
    return widest;
  };
  EXPECT_EQ(Physics::solverIterations(), Physics::kDefaultSolverIterations);
  const float tight = widestGap(10);
  const float loose = widestGap(1);
  EXPECT_GT(loose, tight * 2) << "tight " << tight << ", loose " << loose;
  Physics::SetSolverIterations(0);
  EXPECT_EQ(Physics::solverIterations(), 1) << "at least one pass";
  Physics::SetSolverIterations(Physics::kDefaultSolverIterations);
}

TEST_F(JointTest, HingeLimitsStopTheSwing) {
  Rigidbody* arm = Link("Arm", {0, 0, 0});
  arm->transform().SetEulerAngles({0, 0, 90});
  arm->transform().SetPosition({0.5f, 0, 0});
  auto* hinge = arm->gameObject().AddComponent<HingeJoint>();
  hinge->SetAxis({0, 0, 1});
  hinge->SetAnchor({0, 0.5f, 0});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 30});
  RunSeconds(3);
  // Out sideways at the start, it may fall only 30 degrees from there.
  const float angle = arm->transform().eulerAngles().z;
  EXPECT_NEAR(angle, 60.0f, 5.0f);
}

TEST_F(JointTest, JointedBodiesDoNotCollideWithEachOtherUnlessAsked) {
  for (const bool collide : {false, true}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    // Two overlapping boxes held by a ball joint, resting on the floor.
    Rigidbody* a = Body(Box("A", {0, 0.5f, 0}, {1, 1, 1}));
    Rigidbody* b = Body(Box("B", {0.5f, 0.5f, 0}, {1, 1, 1}));
    auto* joint = b->gameObject().AddComponent<CharacterJoint>();
    joint->SetConnectedBody(a);
    joint->SetEnableCollision(collide);
    RunSeconds(1);
    const float gap = b->transform().position().x - a->transform().position().x;
    if (collide)
      EXPECT_GT(gap, 0.6f) << "the boxes pushed each other apart against the joint";
    else
      EXPECT_NEAR(gap, 0.5f, 0.02f);
  }
}

}  // namespace
}  // namespace sg
