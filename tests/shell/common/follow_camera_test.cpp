/*
 * Checks a camera rig that follows the first living object in its target list at a fixed offset.
 * The tests move or destroy the targets, run frames and compare the rig's position with the
 * expected easing. One test also covers turning towards the target, the other leaves turning off.
 */
#include "common/follow_camera.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class FollowCameraTest : public testing::EngineFixture {
 protected:
  FollowCameraTest() {
    first_ = GameObject::Create("PlayerRed");
    second_ = GameObject::Create("PlayerBlue");
    second_->transform().SetPosition({20, 0, 0});
    rig_ = GameObject::Create("Rig")->AddComponent<FollowCamera>();
    // The order matters: the rig takes the first target and goes on to the second once the first
    // is destroyed.
    rig_->targets = {first_, second_};
    rig_->followOffset = {0, 4, -10};
  }
  Vec3 at() const { return rig_->transform().position(); }

  GameObject* first_;
  GameObject* second_;
  FollowCamera* rig_;
};

// It starts on its target, then closes a fixed share of the gap each frame.
TEST_F(FollowCameraTest, StartsOnTheTargetAndEasesAfterItByAShareOfTheGapEachFrame) {
  Frame();
  EXPECT_EQ(at(), (Vec3{0, 4, -10}));
  first_->transform().SetPosition({10, 0, 0});
  Frame();
  EXPECT_NEAR(at().x, 1.0f, 1e-4f) << "a tenth of the way";
  Frame();
  // A tenth of the remaining 9 is added: 1 + 0.9 = 1.9.
  EXPECT_NEAR(at().x, 1.9f, 1e-4f);
  // The gap shrinks by a factor of 0.9 per frame, so after these 120 frames far less than the
  // 0.001 tolerance is left of it.
  Frames(120);
  EXPECT_NEAR(at().x, 10, 1e-3f);
  // It looks at its target: the forward axis points from the camera to it.
  const Vec3 forward = rig_->transform().rotation() * Vec3{0, 0, 1};
  const Vec3 toTarget = (first_->transform().position() - at()).Normalized();
  EXPECT_NEAR(forward.x, toTarget.x, 1e-3f);
  EXPECT_NEAR(forward.y, toTarget.y, 1e-3f);
  EXPECT_NEAR(forward.z, toTarget.z, 1e-3f);
}

TEST_F(FollowCameraTest, WhenItsTargetIsGoneItMovesOnToTheNextAndOnlyMovesWhenToldNotToTurn) {
  rig_->lookAtTarget = false;
  Frame();
  Destroy(first_);
  Frames(150);
  EXPECT_EQ(rig_->currentTarget(), second_);
  EXPECT_NEAR(at().x, 20, 1e-3f);
  EXPECT_EQ(rig_->transform().rotation(), Quat::Identity());
  Destroy(second_);
  Frames(2);
  EXPECT_EQ(rig_->currentTarget(), nullptr);
  EXPECT_NEAR(at().x, 20, 1e-3f) << "nobody left: it stays";
}

}  // namespace
}  // namespace sg
