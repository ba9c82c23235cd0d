#include <gtest/gtest.h>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::Physics2DTest;

class LayersTest : public Physics2DTest {
 protected:
  LayersTest() {
    Physics2D::SetGravity({0, 0});
    ball_ = LayerMask::Define(12, "Ball");
    target_ = LayerMask::Define(13, "Target");
  }
  int ball_ = 0, target_ = 0;
};

TEST_F(LayersTest, MatrixIsSymmetricAndCollidesByDefault) {
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ball_, target_));
  Physics2D::IgnoreLayerCollision(target_, ball_);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ball_, target_));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(ball_) & LayerMask::Bit(target_), 0u);
  // "Sea battle balls may only touch targets": a mask for one layer, seen from both sides.
  Physics2D::SetLayerCollisionMask(ball_, LayerMask::Bit(target_));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ball_, target_));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, ball_));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ball_, ball_));
}

TEST_F(LayersTest, IgnoredLayersPassThroughEachOtherWithoutEvents) {
  Physics2D::IgnoreLayerCollision(ball_, target_);
  GameObject* wall = Wall("Wall", {3, 0}, {1, 4});
  wall->SetLayer(target_);
  Log(wall);
  GameObject* zone = Object("Zone", {6, 0});
  zone->SetLayer(target_);
  Box(zone, {1, 4}, true);
  Log(zone);
  GameObject* ball = Object("Ball", {0, 0});
  ball->SetLayer(ball_);
  Body(ball)->SetVelocity({10, 0});
  Circle(ball, 0.25f);
  Steps(60);
  EXPECT_GT(ball->transform().position().x, 8);
  EXPECT_TRUE(log_.empty());
}

TEST_F(LayersTest, LayerChangedAtRunTimeTakesEffect) {
  // A ball spawned on a layer that ignores the targets, moved to "Default" later.
  Physics2D::IgnoreLayerCollision(ball_, target_);
  GameObject* wall = Wall("Wall", {3, 0}, {1, 4});
  wall->SetLayer(target_);
  Log(wall);
  GameObject* ball = Object("Ball", {2.5f, 0});  // already overlapping the wall
  ball->SetLayer(ball_);
  Body(ball);
  Circle(ball, 0.25f);
  Steps(2);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 0);
  const uint32_t targets = LayerMask::Bit(target_);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2.5f, 0}, 0.1f, LayerMask::Bit(ball_)).size() == 1);

  ball->SetLayer(0);
  // Queries read the layer directly: the change shows at once.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2.5f, 0}, 0.1f, LayerMask::Bit(ball_)).empty());
  Steps(1);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
  EXPECT_FALSE(Physics2D::OverlapCircleAll({2.5f, 0}, 0.1f, targets).empty());

  // And back: the pair ends with an exit at the next step.
  ball->SetLayer(ball_);
  Steps(1);
  EXPECT_EQ(Count("Wall", "CollisionExit"), 1);
}

TEST_F(LayersTest, MatrixChangeAppliesToExistingContacts) {
  GameObject* wall = Wall("Wall", {0, 0}, {1, 1});
  wall->SetLayer(target_);
  Log(wall);
  GameObject* ball = Object("Ball", {0.6f, 0});
  ball->SetLayer(ball_);
  Body(ball);
  Circle(ball, 0.25f);
  Steps(1);
  ASSERT_EQ(Count("Wall", "CollisionEnter"), 1);
  Physics2D::IgnoreLayerCollision(ball_, target_);
  Steps(1);
  EXPECT_EQ(Count("Wall", "CollisionExit"), 1);
}

}  // namespace
}  // namespace sg
