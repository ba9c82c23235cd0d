#include <gtest/gtest.h>

#include "party/bumper_cars/bumper_fixture.h"
#include "party/minigames/bumper_cars/bumper_tags.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {
namespace {

using namespace testing::slots;

class BumperBallTest : public testing::BumperFixture {
 protected:
  // Only the test's own balls in the arena.
  void StartWithoutLauncher() {
    StartMatch();
    game().BallTransform.clear();
    RunToStart();
  }
};

TEST_F(BumperBallTest,
       ABallLeavesAlongItsLaunchPointAndJoinsTheDefaultLayerAfterOneAndAHalfSeconds) {
  StartMatch();
  RunToStart();
  RunSeconds(0.81);  // the first ball comes 0.8 s after the start
  ASSERT_EQ(Balls().size(), 1u);
  MetalBallScript* ball = Balls().front();
  EXPECT_EQ(ball->gameObject().layer(), bumper_tags::kSpawnLayer);
  EXPECT_NEAR(ball->rb->velocity().Length(), ball->Speed, 1e-3f);
  const Vec2 heading = ball->rb->velocity().Normalized();
  const Vec2 up = ball->transform().up().xy();
  EXPECT_NEAR(Vec2::Dot(heading, up), 1, 1e-3f) << "along its local y axis";
  RunSeconds(1.4);
  EXPECT_EQ(ball->gameObject().layer(), bumper_tags::kSpawnLayer);
  RunSeconds(0.15);
  EXPECT_EQ(ball->gameObject().layer(), 0);
}

TEST_F(BumperBallTest, ACarSpeedsUpASlowBallByHalfAndAWallOnlyTurnsIt) {
  StartWithoutLauncher();
  const Vec2 car = Car(kRed)->transform().position().xy();
  MetalBallScript* slow = PlaceBall(car + Vec2{0, 1.2f}, {0, -4});
  RunSeconds(0.5);
  EXPECT_NEAR(slow->rb->velocity().y, 6, 0.05f) << "off the red car, half as fast again";
  EXPECT_NEAR(slow->rb->velocity().x, 0, 0.05f);
  // The same ball now fast: a second car hit keeps its speed.
  Destroy(&slow->gameObject());
  MetalBallScript* fast = PlaceBall(car + Vec2{0, 1.2f}, {0, -6});
  RunSeconds(0.5);
  EXPECT_NEAR(fast->rb->velocity().y, 6, 0.05f);
  // A corner block turns a ball without speeding it up.
  Destroy(&fast->gameObject());
  MetalBallScript* atBlock = PlaceBall({-4.5f, 2.5f}, {0, 3});
  RunSeconds(0.6);
  EXPECT_NEAR(atBlock->rb->velocity().x, 0, 0.05f);
  EXPECT_NEAR(atBlock->rb->velocity().y, -3, 0.05f) << "back off the block's face";
}

TEST_F(BumperBallTest, AGoalCostsOneLifeOnceAndTheBallGoesThreeSecondsLater) {
  StartWithoutLauncher();
  MetalBallScript* ball = PlaceBall({0, 0}, {0, 4});
  const Ref<GameObject> held(&ball->gameObject());
  game().BallCount = 2;
  Score(*ball, kBlue);
  Score(*ball, kBlue);  // the same ball again
  Score(*ball, kRed);   // and across another line on its way out
  EXPECT_EQ(game().BlueCount, 4);
  EXPECT_EQ(game().RedCount, 5);
  EXPECT_EQ(game().BallCount, 1);
  RunSeconds(2.9);
  EXPECT_TRUE(held) << "it flies on meanwhile";
  RunSeconds(0.15);
  EXPECT_FALSE(held);
}

TEST_F(BumperBallTest, TheRealGoalLineCountsABallThatCrossesIt) {
  StartWithoutLauncher();
  // Past the red car's track end, straight down through red's goal mouth.
  const Vec2 end = Script(kRed)->MaxPosition.xy();
  PlaceBall({end.x + 0.3f, 2}, {0, -6});
  RunSeconds(1.5);
  EXPECT_EQ(game().RedCount, 4);
}

TEST_F(BumperBallTest, ABallThatNeverReachesAGoalGivesItsSlotBackAndCostsNobody) {
  StartWithoutLauncher();
  MetalBallScript* ball = PlaceBall({0, 0}, {0, 0});
  const Ref<GameObject> held(&ball->gameObject());
  game().BallCount = 4;
  RunSeconds(ball->MaxLifeTime - 0.5);
  EXPECT_TRUE(held);
  EXPECT_EQ(game().BallCount, 4);
  RunSeconds(0.6);
  EXPECT_FALSE(held) << "its time ran out";
  EXPECT_EQ(game().BallCount, 3) << "the launcher may send another";
  for (int side = 0; side < 4; ++side)
    EXPECT_EQ(game().Lives(side), 5) << side;
}

}  // namespace
}  // namespace sg
