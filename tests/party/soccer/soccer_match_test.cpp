// Goals, kick-off, the clock and the result of a soccer match, on the real scene.
#include <gtest/gtest.h>

#include <array>

#include "party/framework/party_slots.h"
#include "party/soccer/soccer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using Keys = std::array<int, 4>;
using Shown = std::array<bool, 4>;

// Adds short readers for positions and labels. Goals are made with BallInto, which takes the mouth
// the ball enters, so "BlueTeam" means a point for red and "RedTeam" one for blue.
class SoccerMatchTest : public testing::SoccerFixture {
 protected:
  Vec2 At(int slot) { return Footballer(slot)->GetComponent<Rigidbody2D>()->position(); }
  Vec2 BallAt() { return game().BallObject->GetComponent<Rigidbody2D>()->position(); }
  // Reads the first label of the list; at() throws on an empty list instead of reading past its
  // end.
  std::string Label(const std::vector<Ref<Text>>& labels) { return labels.at(0)->text; }
};

TEST_F(SoccerMatchTest, OneHumanPlaysBlueAsTheSingleBot) {
  StartSoccer(1);
  ASSERT_NE(Footballer(0), nullptr);
  ASSERT_NE(Footballer(1), nullptr);
  EXPECT_EQ(Footballer(2), nullptr);
  EXPECT_EQ(Footballer(3), nullptr);
  EXPECT_FALSE(Footballer(0)->GetComponent<SoccerPlayer>()->IsAIPlayer);
  EXPECT_TRUE(Footballer(1)->GetComponent<SoccerPlayer>()->IsAIPlayer);
  EXPECT_EQ(match().ActivePlayers.size(), 2u);
}

TEST_F(SoccerMatchTest, AGoalTakesTheBallOutAndTheKickOffFollowsAfterTwoAndAHalfSeconds) {
  StartSoccer(2);
  RunToKickOff();
  // Everybody somewhere else on the pitch when the goal goes in.
  for (int slot = 0; slot < 2; ++slot)
    Footballer(slot)->GetComponent<Rigidbody2D>()->SetPosition({1.0f + float(slot), 3});
  // The ball leaves the centre spot too, so finding it there later shows that the kick-off put it
  // back.
  game().BallObject->GetComponent<Rigidbody2D>()->SetPosition({5.9f, 0.5f});
  Frame();

  BallInto("BlueTeam");  // the blue team's goal: red scores
  EXPECT_EQ(game().RedGoals, 1);
  EXPECT_EQ(match().TeamCount[0], 1);
  EXPECT_EQ(Label(game().RedGoalsText), "1");
  EXPECT_EQ(Label(game().BlueGoalsText), "0");
  EXPECT_FALSE(game().BallObject->activeSelf()) << "the ball leaves play";
  EXPECT_TRUE(game().GoalAnimation[0]->activeSelf());
  EXPECT_FALSE(game().GoalAnimation[1]->activeSelf());

  // While the ball is out of play a second report of the same goal counts for nothing.
  BallInto("BlueTeam");
  EXPECT_EQ(game().RedGoals, 1);

  // 2.4 s is just short of the pause and the next 0.15 s brings it to 2.55 s, so the two checks
  // enclose the 2.5 s from both sides.
  RunSeconds(2.4);
  EXPECT_FALSE(game().BallObject->activeSelf());
  RunSeconds(0.15);
  ASSERT_TRUE(game().BallObject->activeSelf());
  EXPECT_FALSE(game().GoalAnimation[0]->activeSelf());
  // Entries 0 to 3 are the footballers' kick-off points in slot order, entry 4 is the ball's.
  const auto& kick = game().Gametransform;
  EXPECT_NEAR((BallAt() - kick[4]).Length(), 0, 0.05f);
  EXPECT_NEAR((At(0) - kick[0]).Length(), 0, 0.3f);
  EXPECT_NEAR((At(1) - kick[1]).Length(), 0, 0.3f);
  EXPECT_FALSE(match().IsGameOver);
}

TEST_F(SoccerMatchTest, KickOffPointsMirrorEachOtherAcrossTheCentreSpot) {
  StartSoccer(4);
  const auto& kick = game().Gametransform;
  EXPECT_EQ(kick[4], (Vec2{0, 0}));
  // Red against blue and yellow against green stand point-symmetric about the centre spot.
  EXPECT_EQ(kick[0], (Vec2{-kick[1].x, -kick[1].y}));
  EXPECT_EQ(kick[3], (Vec2{-kick[2].x, -kick[2].y}));
  // Red and yellow, the two slots of the red team, start in the left half; by the symmetry above
  // their opponents start in the right.
  EXPECT_LT(kick[0].x, 0);
  EXPECT_LT(kick[3].x, 0);
}

TEST_F(SoccerMatchTest, TheThirdGoalEndsTheMatchAtOnce) {
  StartSoccer(1);
  RunToKickOff();
  for (int goal = 0; goal < 3; ++goal) {
    ASSERT_TRUE(game().BallObject->activeSelf());
    BallInto("RedTeam");  // blue (the bot) scores
    // No frame runs between the third goal and the checks below, so the match has to end inside
    // the goal's own handling.
    if (goal < 2) {
      EXPECT_FALSE(match().IsGameOver);
      // Outlasts the 2.5 s pause. Without it the ball would still be out of play and the next goal
      // would not count.
      RunSeconds(2.6);
    }
  }
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(game().BlueGoals, 3);
  // The clock counts down from 120 and two pauses of 2.6 s take little more than 5 s off it.
  EXPECT_GT(match().time, 100) << "long before the clock ran out";
  EXPECT_EQ(Banners(), (Shown{false, true, false, false}));
  RunSeconds(3);
  EXPECT_FALSE(game().BallObject->activeSelf()) << "no kick-off after the end";
}

TEST_F(SoccerMatchTest, TheClockStartsAtTwoMinutesAndEndsTheMatch) {
  StartSoccer(2);
  RunToKickOff();
  ASSERT_FALSE(game().match->TimerText.empty());
  const Text& clock = *game().match->TimerText.front();
  // A fraction of a second has gone since the start, and the label drops the fraction: anything
  // from 119 up to 120 shows as 01 : 59.
  EXPECT_EQ(clock.text, "01 : 59");
  RunSeconds(60);
  EXPECT_EQ(clock.text, "00 : 59");
  // 60 + 57.5 = 117.5 s since the kick-off wait leave at most 2.5 s, still just above the 2 s at
  // which the warning plays.
  RunSeconds(57.5);
  EXPECT_EQ(match().CountDownSoundTimer, 2);
  RunSeconds(1);  // less than 2 s left: the warning plays once
  EXPECT_EQ(match().CountDownSoundTimer, 0);
  EXPECT_FALSE(match().IsGameOver);
  // The waits now add up to 120 s, the whole clock, so the match must be over and the time held at
  // exactly 0.
  RunSeconds(1.5);
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_EQ(match().time, 0);
  EXPECT_EQ(clock.text, "00 : 00");
  EXPECT_TRUE(match().GameOverTie->activeSelf()) << "nobody scored";
}

TEST_F(SoccerMatchTest, GoalsAfterTheEndAreIgnored) {
  StartSoccer(2, /*tournament=*/true);
  RunToKickOff();
  BallInto("BlueTeam");  // red leads 1-0
  // The clock runs on through the pause after the goal, so 121 s are enough to end the match.
  RunSeconds(121);
  ASSERT_TRUE(match().IsGameOver);
  ASSERT_TRUE(game().BallObject->activeSelf()) << "the kick-off after the goal put it back";
  // Kept from before the late goals, to compare with the stored result after them.
  const Keys keys = ResultKeys();
  EXPECT_EQ(keys[0], 3);
  EXPECT_EQ(keys[1], 0);

  // Two goals, because if they counted they would turn 1-0 into 1-2 and change the winner, the
  // keys and the banners.
  BallInto("RedTeam");  // a blue goal after the final whistle
  BallInto("RedTeam");
  EXPECT_EQ(game().BlueGoals, 0);
  EXPECT_EQ(match().TeamCount[1], 0);
  EXPECT_EQ(Label(game().BlueGoalsText), "0");
  EXPECT_TRUE(game().BallObject->activeSelf());
  EXPECT_FALSE(game().GoalAnimation[1]->activeSelf());
  EXPECT_EQ(ResultKeys(), keys);
  EXPECT_EQ(Banners(), (Shown{true, false, false, false}));
}

// A decided match writes 3 for the winning team and 0 for the other whatever the number of
// footballers; banners only for the colours on the pitch.
TEST_F(SoccerMatchTest, ADecidedTournamentMatchWritesThreeAndZeroForEveryNumberOfFootballers) {
  // Banners are in slot order: slots 0 and 3 belong to red, 1 and 2 to blue. With three players a
  // red win therefore shows one banner and a blue win two.
  struct Case {
    int players;
    const char* mouth;  // where the goals go in
    Shown banners;
  } cases[] = {
      {1, "BlueTeam", {true, false, false, false}}, {1, "RedTeam", {false, true, false, false}},
      {2, "BlueTeam", {true, false, false, false}}, {2, "RedTeam", {false, true, false, false}},
      {3, "BlueTeam", {true, false, false, false}}, {3, "RedTeam", {false, true, true, false}},
      {4, "BlueTeam", {true, false, false, true}},  {4, "RedTeam", {false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, into " << c.mouth);
    StartSoccer(c.players, /*tournament=*/true);
    RunToKickOff();
    for (int slot = 0; slot < 4; ++slot) {
      // An empty slot gives null, so matches with fewer than four footballers skip it here.
      if (GameObject* footballer = Footballer(slot))
        footballer->GetComponent<SoccerPlayer>()->IsSMove = false;  // the bot scores nothing
    }
    // One goal decides the match, since the footballers have been stopped and the score stays 1-0.
    BallInto(c.mouth);
    RunSeconds(121);
    ASSERT_TRUE(match().IsGameOver);
    const bool red = std::string(c.mouth) == "BlueTeam";
    const Keys keys = ResultKeys();
    EXPECT_EQ(keys[0], red ? 3 : 0);
    EXPECT_EQ(keys[1], red ? 0 : 3);
    EXPECT_EQ(Banners(), c.banners);
    // The keys and banners are read before this wait, because after it the tournament scene has
    // replaced the match.
    RunSeconds(3.1);
    EXPECT_EQ(engine().activeSceneName(), "TournamentSceneVS");
  }
}

TEST_F(SoccerMatchTest, ADrawInATournamentWritesZeroForBothTeams) {
  StartSoccer(4, /*tournament=*/true);
  RunToKickOff();
  BallInto("BlueTeam");
  // The ball has to be back in play before the equaliser, or that goal would be ignored and red
  // would win 1-0.
  RunSeconds(2.6);
  BallInto("RedTeam");
  // Four humans without input score nothing more, so 1-1 stands until the clock runs out.
  RunSeconds(120);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  EXPECT_EQ(ResultKeys(), (Keys{0, 0, 0, 0}));
  EXPECT_EQ(Banners(), (Shown{false, false, false, false}));
}

TEST_F(SoccerMatchTest, NoFootballerMovesBeforeTheStartOrAfterTheEnd) {
  StartSoccer(4);
  // The checks at 1.0 s and 1.3 s enclose the start of play, which RunToKickOff waits 1.25 s for.
  RunSeconds(1.0);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_FALSE(Footballer(slot)->GetComponent<SoccerPlayer>()->IsSMove);
  RunSeconds(0.3);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_TRUE(Footballer(slot)->GetComponent<SoccerPlayer>()->IsSMove);
  // Three goals end the match early. The wait after the last one also shows that no kick-off sets
  // the footballers moving again.
  for (int goal = 0; goal < 3; ++goal) {
    BallInto("BlueTeam");
    RunSeconds(2.6);
  }
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_FALSE(Footballer(slot)->GetComponent<SoccerPlayer>()->IsSMove);
}

}  // namespace
}  // namespace sg
