#include <gtest/gtest.h>

#include <vector>

#include "party/bumper_cars/bumper_fixture.h"
#include "platform/time/time.h"

namespace sg {
namespace {

class BumperLauncherTest : public testing::BumperFixture {};

// Time of each launch, by watching the count of balls frame by frame.
TEST_F(BumperLauncherTest, TheFirstBallComesPointEightSecondsAfterTheStartThenOneEvery2Point3) {
  StartMatch();
  // "StartGame" comes 1.2 s after the scene's first frame.
  const double start = Time::timeAsDouble() + 1.2;
  // A launch resets the launcher's timer (goals meanwhile may lower the count of balls).
  std::vector<double> launches;
  float before = game().timer;
  while (Time::timeAsDouble() < start + 9) {
    Frame();
    if (Time::timeAsDouble() < start) {
      EXPECT_TRUE(Balls().empty()) << "nothing before the start";
    }
    if (game().timer < before)
      launches.push_back(Time::timeAsDouble() - start);
    before = game().timer;
  }
  ASSERT_GE(launches.size(), 4u) << ::testing::PrintToString(launches);
  // Each launch is due within a frame; the frame it waits adds to the next wait.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_NEAR(launches[k], 0.8 + 2.3 * double(k), (double(k) + 1) / 60 + 0.005) << k;
}

TEST_F(BumperLauncherTest, AtMostFourBallsCountAsInPlayAndAGoalFreesASlotAtOnce) {
  StartMatch();
  RunToStart();
  game().BallCount = 4;
  game().timer = 10;
  Frame();
  EXPECT_EQ(game().BallCount, 4) << "full: no launch however long it waited";
  EXPECT_TRUE(Balls().empty());
  game().TeamScored(0);
  Frame();
  EXPECT_EQ(game().BallCount, 4) << "the waiting launch goes at once";
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_LT(game().timer, 0.05f);
}

TEST_F(BumperLauncherTest, LaunchesStopWithTheMatch) {
  StartMatch();
  RunToStart();
  for (int side : {0, 1, 2})
    for (int i = 0; i < 5; ++i)
      game().TeamScored(side);
  Frames(3);
  ASSERT_TRUE(match().IsGameOver);
  game().BallCount = 0;
  const size_t before = Balls().size();
  RunSeconds(5);
  EXPECT_LE(Balls().size(), before);
}

}  // namespace
}  // namespace sg
