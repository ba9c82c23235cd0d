// A runner's flip on a small course: the tap, its 0.2 s of grace after leaving a surface, and who
// may flip when.
#include <gtest/gtest.h>

#include "party/stickman_run/run_lab.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {
namespace {

using testing::RunLab;

class RunnerFlipTest : public RunLab {};

// Two taps in a row while grounded: to the ceiling and back, sprite upside down and upright.
TEST_F(RunnerFlipTest, TwoTapsFlipToTheCeilingAndBack) {
  Load({{.slot = 0, .x = 0}});
  PlayerScript& red = *Runner(0);
  ASSERT_TRUE(red.IsGrounded);
  struct After {
    float gravityScale;
    bool upsideDown;
    int numCount;
  } expected[] = {{-2, true, 1}, {2, false, 0}};
  for (const After& e : expected) {
    red.PlayerButton();
    EXPECT_FLOAT_EQ(red.rb->gravityScale(), e.gravityScale);
    EXPECT_EQ(red.transform().localScale().y < 0, e.upsideDown);
    EXPECT_EQ(red.NumCount, e.numCount);
  }
  // A flip sends it to the ceiling: it lands there upside down and runs on.
  red.PlayerButton();
  ASSERT_TRUE(RunUntil([&] { return red.transform().position().y > 2; }, 1.5));
  RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(red.IsGrounded) << "standing on the ceiling";
  EXPECT_GT(red.transform().position().y, 2.5f);
}

// Leaving a surface: a flip still counts for 0.2 s, later taps in the air are ignored.
TEST_F(RunnerFlipTest, ATapCountsUpToAFifthOfASecondAfterLeavingTheFloor) {
  course.floorPits = {{6, 30}};
  struct Case {
    double afterEdge;  // seconds past the edge
    bool flips;
  } cases[] = {{0.05, true}, {0.12, true}, {0.3, false}, {0.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterEdge);
    Load({{.slot = 0, .x = 3}});
    PlayerScript& red = *Runner(0);
    red.IsSMove = true;
    // The runner's rounded bottom leaves the floor's edge (x = 6) as its centre passes it.
    ASSERT_TRUE(RunUntil([&] { return red.transform().position().x > 6.0f; }, 2));
    RunUntil([] { return false; }, c.afterEdge);
    red.PlayerButton();
    EXPECT_EQ(red.NumCount == 1, c.flips);
  }
}

// Who may flip: a tap does nothing for a bot, a bot's flip nothing for a human; neither flips
// during a dash. A human may flip on the start platform before the race lets it run.
TEST_F(RunnerFlipTest, TheTapIsTheHumansAndTheBotFlipTheBots) {
  Load({{.slot = 0, .x = 0}, {.slot = 1, .x = 4, .bot = true}});
  PlayerScript& human = *Runner(0);
  PlayerScript& bot = *Runner(1);
  ASSERT_FALSE(human.IsSMove);
  human.AiPlayerJump();
  EXPECT_EQ(human.NumCount, 0) << "a bot's flip is not the human's";
  bot.PlayerButton();
  EXPECT_EQ(bot.NumCount, 0) << "a tap is not the bot's";
  bot.AiPlayerJump();
  EXPECT_EQ(bot.NumCount, 1);
  human.IsSpeedUp = 1;
  human.PlayerButton();
  EXPECT_EQ(human.NumCount, 0) << "during a dash";
  human.IsSpeedUp = 0;
  human.PlayerButton();
  EXPECT_EQ(human.NumCount, 1) << "not yet running: still allowed";
}

// A bot flips at most about twice a second: its own hold is not cut short by a JumpOff that an
// earlier hold scheduled.
TEST_F(RunnerFlipTest, ABotHoldsItsFlipForHalfASecond) {
  Load({{.slot = 1, .x = 0, .bot = true}});
  PlayerScript& bot = *Runner(1);
  bot.IsJump = false;
  bot.HoldFlip(0.5f);  // an earlier hold, say from a saw on a diagonal
  RunUntil([] { return false; }, 0.3);
  bot.AiPlayerJump();  // flips and holds for 0.5 s from now
  ASSERT_EQ(bot.NumCount, 1);
  ASSERT_TRUE(bot.IsJump);
  RunUntil([] { return false; }, 0.3);  // the earlier hold's JumpOff has come
  EXPECT_TRUE(bot.IsJump) << "still within the half second of its flip";
  RunUntil([] { return false; }, 0.3);
  EXPECT_FALSE(bot.IsJump);
}

}  // namespace
}  // namespace sg
