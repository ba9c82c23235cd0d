#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "common/figure/figure_builder.h"
#include "common/figure/figure_rig.h"
#include "common/figure/proportions.h"
#include "common/figure/ragdoll.h"
#include "platform/graphics/animator.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "support/engine_fixture.h"

namespace sg::figure {
namespace {

using testing::EngineFixture;

constexpr int kSteps = 8;
constexpr float kStepDepth = 0.45f, kStepHeight = 0.25f;

// The top of the stairs under x: steps go down along +x from y = kSteps × kStepHeight.
float StairTop(float x) {
  const int step = std::clamp(int(std::floor(x / kStepDepth)), 0, kSteps);
  return float(kSteps - step) * kStepHeight;
}

class RagdollTest : public EngineFixture {
 protected:
  void BuildStairs() {
    for (int i = 0; i <= kSteps; ++i) {
      GameObject* step = GameObject::Create("Step");
      const float top = float(kSteps - i) * kStepHeight;
      const float depth = i == kSteps ? 20.0f : kStepDepth;
      step->transform().SetPosition({float(i) * kStepDepth + depth / 2, (top - 1) / 2, 0});
      step->AddComponent<BoxCollider>()->SetSize({depth, top + 1, 4});
    }
  }
  // A figure standing on the top step, facing down the stairs.
  Ragdoll* Figure(Vec3 at, uint64_t seed) {
    GameObject* holder = GameObject::Create("Climber");
    holder->transform().SetPosition(at);
    holder->transform().SetEulerAngles({0, 90, 0});
    FigureLook look;
    look.height = 1.2f;
    parts = BuildFigure(*holder, look);
    Ragdoll* ragdoll = AddRagdoll(parts, look.silhouette);
    ragdoll->seed = seed;
    return ragdoll;
  }
  // Drops a figure down the stairs for `seconds` and returns where its hips came to rest.
  Vec3 Drop(uint64_t seed, double seconds) {
    BuildStairs();
    Ragdoll* ragdoll = Figure({0.2f, float(kSteps) * kStepHeight, 0}, seed);
    Frame();
    ragdoll->GoLimp({2.5f, 0.5f, 0});
    RunSeconds(seconds);
    return ragdoll->JointObject(kHips)->transform().position();
  }
  void FreshEngine() {
    engine_.reset();
    EngineConfig config;
    config.seed = 7;
    engine_ = std::make_unique<Engine>(std::move(config));
  }

  FigureParts parts;
};

TEST_F(RagdollTest, FallsDownStairsAndComesToRestInOnePiece) {
  BuildStairs();
  Ragdoll* ragdoll = Figure({0.2f, float(kSteps) * kStepHeight, 0}, 3);
  Frame();
  ragdoll->GoLimp({2.5f, 0.5f, 0});
  ASSERT_TRUE(ragdoll->isLimp());
  ASSERT_NE(ragdoll->BodyOf(kHead), nullptr);
  RunSeconds(10);
  const Rig rig(ProportionsOf(Silhouette::kRunner));
  const float scale = parts.root->transform().lossyScale().x;
  for (int j = 0; j < kJointCount; ++j) {
    GameObject* joint = ragdoll->JointObject(Joint(j));
    const Vec3 p = joint->transform().position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
        << JointPath(Joint(j));
    // No tunnelling: every joint is above the step under it (a limb's pivot sits inside the
    // limb's rounded end, a few centimetres from its surface).
    EXPECT_GT(p.y, StairTop(p.x) - 0.08f) << JointPath(Joint(j)) << " at x " << p.x;
    // At rest.
    EXPECT_LT(ragdoll->BodyOf(Joint(j))->velocity().Length(), 0.3f) << JointPath(Joint(j));
    // Not torn apart: each joint still sits where its parent body holds it.
    if (j != kHips) {
      GameObject* parent = ragdoll->JointObject(ParentOf(Joint(j)));
      const Vec3 held = parent->transform().TransformPoint(
          j == kLegL || j == kLegR ? rig.offset[size_t(j)] : rig.offset[size_t(j)]);
      EXPECT_LT((held - p).Length(), 0.05f * scale + 0.02f) << JointPath(Joint(j));
    }
  }
  // It went down the stairs.
  const Vec3 rest = ragdoll->JointObject(kHips)->transform().position();
  EXPECT_GT(rest.x, 1.0f);
  EXPECT_LT(ragdoll->JointObject(kHips)->transform().position().y,
            float(kSteps) * kStepHeight - 0.5f);
}

TEST_F(RagdollTest, TheSameSeedGivesTheSameFall) {
  const Vec3 first = Drop(5, 3);
  FreshEngine();
  const Vec3 again = Drop(5, 3);
  EXPECT_FLOAT_EQ(first.x, again.x);
  EXPECT_FLOAT_EQ(first.y, again.y);
  EXPECT_FLOAT_EQ(first.z, again.z);
}

TEST_F(RagdollTest, APlaneLockKeepsEveryBodyInTheSidePlane) {
  BuildStairs();
  Ragdoll* ragdoll = Figure({0.2f, float(kSteps) * kStepHeight, 0.4f}, 2);
  ragdoll->lockToPlane = true;
  Frame();
  std::array<float, kJointCount> z{};
  for (int j = 0; j < kJointCount; ++j)
    z[size_t(j)] = ragdoll->JointObject(Joint(j))->transform().position().z;
  ragdoll->GoLimp({2, 0, 3});  // pushed out of the plane too: the lock wins
  RunSeconds(3);
  for (int j = 0; j < kJointCount; ++j)
    EXPECT_NEAR(ragdoll->JointObject(Joint(j))->transform().position().z, z[size_t(j)], 0.01f)
        << JointPath(Joint(j));
}

TEST_F(RagdollTest, GettingUpBlendsBackIntoAClipWhereTheHipsLay) {
  BuildStairs();
  Ragdoll* ragdoll = Figure({0.2f, float(kSteps) * kStepHeight, 0}, 4);
  Frame();
  ragdoll->GoLimp({2.5f, 0.5f, 0});
  RunSeconds(6);
  const Vec3 hips = ragdoll->JointObject(kHips)->transform().position();
  ragdoll->GetUp();
  Frame();
  EXPECT_FALSE(ragdoll->isLimp());
  EXPECT_EQ(ragdoll->BodyOf(kHips), nullptr);
  EXPECT_EQ(ragdoll->JointObject(kHips)->GetComponent<Rigidbody>(), nullptr);
  EXPECT_EQ(ragdoll->JointObject(kHips)->transform().parent(), &parts.root->transform());
  EXPECT_EQ(ragdoll->JointObject(kLegL)->transform().parent()->gameObject().name(), "Shorts");
  EXPECT_NEAR(parts.root->transform().position().x, hips.x, 1e-3f);
  EXPECT_EQ(parts.animator->currentClip(), "GetUp");
  EXPECT_TRUE(parts.animator->IsInTransition());
  RunSeconds(1.5);
  // Standing again: the head is well above the hips.
  EXPECT_GT(ragdoll->JointObject(kHead)->transform().position().y,
            ragdoll->JointObject(kHips)->transform().position().y + 0.2f);
  EXPECT_FALSE(parts.animator->IsInTransition());
}

}  // namespace
}  // namespace sg::figure
