/*
 * Checks how goals against a side use up its five lives, close its goal and decide the match. The
 * tests report goals straight to the controller, then run frames before looking at labels, cars,
 * walls and the result. Where those frames fall matters: sides emptied with frames in between drop
 * out in that order, while sides emptied without any leave together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "party/bumper_cars/bumper_fixture.h"
#include "party/support/slot_indices.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using namespace testing::slots;

class BumperLivesTest : public testing::BumperFixture {
 protected:
  void Start(const testing::BumperSetUp& setUp = {}) {
    StartMatch(setUp);
    game().BallTransform.clear();  // lives change only as the test says
    RunToStart();
  }
  // `goals` goals against `side` within one frame.
  void Concede(int side, int goals) {
    for (int i = 0; i < goals; ++i)
      game().TeamScored(side);
  }
  // Both halves are required: a side with its wall up but its goal line still on does not count as
  // closed.
  bool Closed(int side) { return Wall(side)->activeSelf() && !GoalLine(side)->activeSelf(); }
  bool ResultShown() { return match().GameOverPanel->activeSelf(); }
  std::string Label(int side) { return game().CountText[size_t(side)]->text; }
};

TEST_F(BumperLivesTest, FiveLivesNeverBelowZeroAndTheLabelShowsZeroAsTheSideGoes) {
  Start();
  EXPECT_EQ(Label(kGreen), "5");
  Concede(kGreen, 2);
  // Set after the first two goals, so only the seven below lower it: the first takes it to 0 and
  // the rest must leave it there.
  game().BallCount = 1;
  Frame();
  EXPECT_EQ(Label(kGreen), "3");
  EXPECT_FALSE(Closed(kGreen));
  // Three lives are left, so the last four of these goals find the count already at 0.
  Concede(kGreen, 7);
  EXPECT_EQ(game().GreenCount, 0);
  EXPECT_EQ(game().BallCount, 0) << "never below 0 either";
  Frame();
  EXPECT_EQ(Label(kGreen), "0");
  EXPECT_TRUE(game().IsGreen);
  EXPECT_EQ(Car(kGreen), nullptr) << "its car exploded";
  EXPECT_TRUE(Closed(kGreen)) << "its goal is a wall now";
  EXPECT_NE(GameObject::Find("Explosion(Clone)"), nullptr);
  // The others play on; green's own layout in the two lists is the swapped one.
  EXPECT_EQ(game().PlayerLines[3].get(), GoalLine(kGreen));
  EXPECT_FALSE(ResultShown());
}

TEST_F(BumperLivesTest, TheLastCarLeftWinsAndTheSidesScoreByTheirDropOutOrder) {
  Start({4, 0, true, false});
  for (int side : {kBlue, kRed, kYellow}) {
    Concede(side, 5);
    // Lets this side drop out before the next is emptied, which is what gives the three an order.
    Frames(2);
  }
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(match().Names, (std::vector<std::string>{"PlayerBlue", "PlayerRed", "PlayerYellow"}));
  EXPECT_TRUE(match().WinObject[kGreen]->activeSelf());
  // Slots run red, blue, green, yellow: blue, first out, scores 0, red 1, yellow 2 and the winner
  // green 3.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 0, 3, 2}));
  // After the end the goal lines are off: a ball reaching green's line costs nothing.
  EXPECT_FALSE(GoalLine(kGreen)->activeSelf());
  Frames(2);
  EXPECT_EQ(Adverts(), 1);
}

// Two sides emptied by the same step leave together: with nobody left it is a tie, whatever
// order the sides are looked at in.
TEST_F(BumperLivesTest, TheLastTwoSidesEmptiedInTheSameStepMakeATie) {
  for (bool tournament : {false, true}) {
    // Loads the scene afresh, so the second round begins with full lives again.
    Start({4, 0, tournament, false});
    Concede(kRed, 5);
    Frames(2);
    Concede(kBlue, 5);
    Frames(2);
    ASSERT_FALSE(ResultShown());
    Concede(kGreen, 5);
    // No frame runs between these two calls, so neither side is ever the last one left.
    Concede(kYellow, 5);
    Frames(2);
    ASSERT_TRUE(ResultShown()) << tournament;
    EXPECT_TRUE(match().GameOverTie->activeSelf()) << tournament;
    for (int side = 0; side < 4; ++side)
      EXPECT_FALSE(match().WinObject[size_t(side)]->activeSelf()) << side;
    EXPECT_EQ(Car(kGreen), nullptr);
    EXPECT_EQ(Car(kYellow), nullptr);
    // In a tournament a tie gives everybody 0; otherwise all four keys read -1.
    if (tournament)
      EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
    else
      EXPECT_EQ(ResultKeys(), (std::array<int, 4>{-1, -1, -1, -1}));
  }
}

TEST_F(BumperLivesTest, TwoHumansWithoutBotsPlayBetweenWallsAndTheFirstOutLoses) {
  Start({2, 0, true, false});
  EXPECT_TRUE(Closed(kGreen));
  EXPECT_TRUE(Closed(kYellow));
  EXPECT_FALSE(Closed(kRed));
  EXPECT_FALSE(Closed(kBlue));
  EXPECT_FALSE(game().CountText[kGreen]->gameObject().activeSelf());
  EXPECT_FALSE(game().CountText[kYellow]->gameObject().activeSelf());
  EXPECT_EQ(Car(kGreen), nullptr);
  Concede(kRed, 5);
  Frames(2);
  ASSERT_TRUE(ResultShown());
  EXPECT_TRUE(match().WinObject[kBlue]->activeSelf());
  // The winner gets 3 and the loser 0 even with only two cars, the same ends of the scale as with
  // four.
  EXPECT_EQ(ResultKeys()[kBlue], 3);
  EXPECT_EQ(ResultKeys()[kRed], 0);
}

// With needBot set, bots take the slots after the humans: {2, 1} makes green and yellow bots. A
// lone human gets three bots even without it, four humans leave no slot for one, and {3, 0} walls
// off yellow's side.
TEST_F(BumperLivesTest, WithBotsAskedForEveryCarPlays) {
  // The set-up table: which sides are open and which cars are bots.
  struct Row {
    int players, needBot;
    std::array<bool, 4> open, bot;
  } rows[] = {
      {1, 0, {true, true, true, true}, {false, true, true, true}},
      {2, 1, {true, true, true, true}, {false, false, true, true}},
      {3, 1, {true, true, true, true}, {false, false, false, true}},
      {3, 0, {true, true, true, false}, {false, false, false, false}},
      {4, 1, {true, true, true, true}, {false, false, false, false}},
  };
  for (const Row& row : rows) {
    Start({row.players, row.needBot, false, false});
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(!Closed(side), row.open[size_t(side)]) << row.players << " side " << side;
      EXPECT_EQ(Car(side) != nullptr, row.open[size_t(side)]) << row.players << " side " << side;
      if (Car(side) != nullptr) {
        EXPECT_EQ(Script(side)->IsAIPlayer, row.bot[size_t(side)])
            << row.players << " side " << side;
      }
    }
  }
}

}  // namespace
}  // namespace sg
