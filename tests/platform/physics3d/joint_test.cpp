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

// A link out sideways, pinned to the world at its top, falls until its joint's limit stops it;
// the limit holds the same whether the link is locked to the side plane (which turns the joint
// into a planar one) or free (where the fall stays in that plane anyway).
TEST_F(JointTest, LimitsStopTheFallAlikeLockedToThePlaneOrFree) {
  struct Case {
    const char* name;
    bool hinge;
    Vec3 axis, swingAxis;  // the joint's frame, in the link's frame (its length along y)
    float swing1, swing2;  // a cone's limits, degrees
    float limit;           // the limit the fall meets, degrees
  };
  const Case cases[] = {
      {"hinge", true, {0, 0, 1}, {}, 0, 0, 30},
      {"hinge axis against the normal", true, {0, 0, -1}, {}, 0, 0, 30},
      // Swinging about the plane's normal: swing2 when the swing axis is that normal...
      {"cone swing2", false, {0, 1, 0}, {0, 0, 1}, 60, 35, 35},
      // ...swing1 when the normal is the third axis.
      {"cone swing1", false, {0, 1, 0}, {1, 0, 0}, 25, 60, 25},
  };
  for (const Case& c : cases) {
    for (const bool locked : {true, false}) {
      for (const float side : {1.0f, -1.0f}) {  // out to the right or to the left
        engine_.reset();
        engine_ = std::make_unique<Engine>(EngineConfig{});
        Rigidbody* arm = Link("Arm", {0, 0, 0});
        if (!locked)
          arm->SetConstraints(RigidbodyConstraints::kNone);
        arm->SetAngularDrag(3);  // settles on the stop
        arm->transform().SetEulerAngles({0, 0, 90 * side});
        arm->transform().SetPosition({0.5f * side, 0, 0});
        if (c.hinge) {
          auto* hinge = arm->gameObject().AddComponent<HingeJoint>();
          hinge->SetAxis(c.axis);
          hinge->SetAnchor({0, 0.5f, 0});
          hinge->SetUseLimits(true);
          hinge->SetLimits({-c.limit, c.limit});
        } else {
          auto* cone = arm->gameObject().AddComponent<CharacterJoint>();
          cone->SetAxis(c.axis);
          cone->SetSwingAxis(c.swingAxis);
          cone->SetAnchor({0, 0.5f, 0});
          cone->SetTwistLimit(20);
          cone->SetSwing1Limit(c.swing1);
          cone->SetSwing2Limit(c.swing2);
        }
        RunSeconds(4);
        float z = arm->transform().eulerAngles().z;
        if (z > 180)
          z -= 360;
        EXPECT_NEAR(z, side * (90 - c.limit), 3.0f)
            << c.name << (locked ? " locked" : " free") << " side " << side;
        const Vec3 top = arm->transform().TransformPoint({0, 0.5f, 0});
        EXPECT_LT(top.Length(), 0.02f) << c.name << ": the pin holds";
      }
    }
  }
}

// Limbs held a little out from the body lean their joint's frame out of the side plane: locked,
// such a joint still stops where its cone does.
TEST_F(JointTest, ALeaningConeOnALockedLinkStopsAtItsSwingLimit) {
  for (const float lean : {0.0f, 8.0f}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Rigidbody* arm = Link("Arm", {0, 0, 0});
    arm->SetAngularDrag(3);
    arm->transform().SetEulerAngles({0, 0, 90});
    arm->transform().SetPosition({0.5f, 0, 0});
    auto* cone = arm->gameObject().AddComponent<CharacterJoint>();
    const float r = lean * kDeg2Rad;
    cone->SetAxis({0, std::cos(r), std::sin(r)});
    cone->SetSwingAxis({0, -std::sin(r), std::cos(r)});
    cone->SetAnchor({0, 0.5f, 0});
    cone->SetTwistLimit(30);
    cone->SetSwing1Limit(80);
    cone->SetSwing2Limit(40);
    RunSeconds(4);
    EXPECT_NEAR(arm->transform().eulerAngles().z, 50.0f, 3.0f) << "lean " << lean;
  }
}

// A chain locked to the side plane, jointed with hinges and cones, tumbling onto a floor and
// over a block, moves exactly as it does with a free body elsewhere in the world: with that body
// the solver takes Bullet's own passes, without it the passes shortened for locked bodies.
TEST_F(JointTest, ALockedChainMovesTheSameWhateverPassesTheSolverTakes) {
  std::vector<std::vector<Vec3>> runs;
  for (const bool freeBodyToo : {false, true}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{});
    Floor();
    Box("Block", {1.2f, 0.25f, 0}, {0.8f, 0.5f, 2});
    std::vector<Rigidbody*> links;
    for (int i = 0; i < 6; ++i) {
      Rigidbody* link = Link("Link" + std::to_string(i), {0, 0, 0});
      link->transform().SetEulerAngles({0, 0, 70});
      link->transform().SetPosition({0.47f * float(i), 2.5f + 0.17f * float(i), 0});
      link->SetVelocity({1.5f, 0, 0});
      if (!links.empty()) {
        if (i % 2 == 0) {
          auto* hinge = link->gameObject().AddComponent<HingeJoint>();
          hinge->SetAxis({0, 0, 1});
          hinge->SetUseLimits(true);
          hinge->SetLimits({-60, 20});
          hinge->SetAnchor({0, 0.5f, 0});
          hinge->SetConnectedBody(links.back());
        } else {
          auto* cone = link->gameObject().AddComponent<CharacterJoint>();
          cone->SetAxis({0, 1, 0});
          cone->SetSwingAxis({1, 0, 0});
          cone->SetTwistLimit(30);
          cone->SetSwing1Limit(80);
          cone->SetSwing2Limit(40);
          cone->SetAnchor({0, 0.5f, 0});
          cone->SetConnectedBody(links.back());
        }
      }
      links.push_back(link);
    }
    if (freeBodyToo) {
      Rigidbody* drifter = Body(Sphere("Drifter", {30, 5, 0}, 0.3f));
      drifter->SetUseGravity(false);
      drifter->SetVelocity({0, 0, 0.5f});  // awake all along, touching nothing
    }
    std::vector<Vec3> poses;
    for (int frame = 0; frame < 150; ++frame) {
      Frame();
      for (Rigidbody* link : links) {
        poses.push_back(link->transform().position());
        poses.push_back(link->transform().eulerAngles());
      }
    }
    runs.push_back(poses);
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (size_t i = 0; i < runs[0].size(); ++i) {
    ASSERT_EQ(runs[0][i].x, runs[1][i].x) << "value " << i;
    ASSERT_EQ(runs[0][i].y, runs[1][i].y) << "value " << i;
    ASSERT_EQ(runs[0][i].z, runs[1][i].z) << "value " << i;
  }
  // It did tumble: the last link came down from where it started.
  EXPECT_LT(runs[0][runs[0].size() - 2].y, 1.5f);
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
