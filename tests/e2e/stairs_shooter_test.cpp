#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;

class StairsShooterDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
  static std::vector<ParsedResult> Results(const DriverRun& run) {
    std::vector<ParsedResult> results;
    for (const std::string& line : run.lines) {
      if (std::optional<ParsedResult> result = ParseResultLine(line))
        results.push_back(*result);
    }
    return results;
  }
};

// The bot fires when its aim meets a head: it clears level 1 (three enemies and the boss), the
// level rises and the scene comes back for level 2 on its own.
TEST_F(StairsShooterDriverTest, TheAutopilotClearsLevelOneAndTheNextLevelStarts) {
  const DriverRun run = Run({"--scene", "chiji", "--autopilot", "--seconds", "20"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"chiji", "chiji"}));
  const std::vector<ParsedResult> results = Results(run);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].game, "chiji");
  ASSERT_EQ(results[0].entries.size(), 2u);
  EXPECT_EQ(results[0].entries[0].name, "Climber level 1");
  EXPECT_EQ(results[0].entries[0].place, 1);
  EXPECT_GT(results[0].entries[0].score.value_or(0), 0);
  EXPECT_TRUE(run.Has("pref CurrentLevel int 2"));
  EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
}

// A player who fires at once, with the gun still level, misses: the enemy shoots back, and the
// run ends in one game over, one advert and one result line.
TEST_F(StairsShooterDriverTest, AShotAwayFromTheEnemyEndsTheRunOnceWithOneAdvert) {
  const DriverRun run =
      Run({"--scene", "chiji", "--seconds", "8"}, "0.5 click Play\n0.6 tap 270 480\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"chiji"});
  const std::vector<ParsedResult> results = Results(run);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].entries[1].name, "Climber level 1");
  EXPECT_EQ(results[0].entries[1].place, 2);
  EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
  // The game-over screen comes 1 s after the fatal shot, with its advert.
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad") - run.TimeOf("result "), 1.0, 0.05);
  EXPECT_FALSE(run.Has("pref CurrentLevel"));
}

TEST_F(StairsShooterDriverTest, TheBackKeyLeavesForTheHubOnlyFromTheMainMenu) {
  const DriverRun menu = Run({"--scene", "chiji", "--seconds", "2"}, "1 host GameExit\n");
  EXPECT_EQ(menu.Scenes(), (std::vector<std::string>{"chiji", "GameMain"}));
  const DriverRun playing =
      Run({"--scene", "chiji", "--seconds", "3"}, "0.5 click Play\n1.5 host GameExit\n");
  EXPECT_EQ(playing.Scenes(), std::vector<std::string>{"chiji"});
  // The main menu's own back button goes to the hub as well.
  const DriverRun button = Run({"--scene", "chiji", "--seconds", "2"}, "1 click BackToHub\n");
  EXPECT_EQ(button.Scenes(), (std::vector<std::string>{"chiji", "GameMain"}));
}

// The game-over screen's video button asks for video 9; the desktop host grants it: 30 coins.
TEST_F(StairsShooterDriverTest, TheGameOverVideoAddsThirtyCoins) {
  const DriverRun run = Run({"--scene", "chiji", "--seconds", "6"},
                            "0 pref set videoAppear int 1\n0.5 click Play\n0.6 tap 270 480\n"
                            "4 click VideoCoins\n");
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_TRUE(run.Has("host show_Inter_Video_Ad 9"));
  EXPECT_TRUE(run.Has("pref SPECIALPOINTS int 30"));
}

// Guns bought and chosen in one launch are there in the next: the store keeps the bought list
// and the gun in use, and the coins the purchase took.
TEST_F(StairsShooterDriverTest, AGunBoughtInOneLaunchIsStillOwnedAndCarriedInTheNext) {
  const std::vector<std::string> args = {"--scene", "chiji", "--seconds", "3"};
  const DriverRun buy = DriverTestBase::Run(args,
                                            "0 pref set SPECIALPOINTS int 200\n0.5 click Shop\n"
                                            "0.8 click Next\n1.0 click Next\n1.2 click Unlock\n"
                                            "1.5 click UseGun\n");
  ASSERT_EQ(buy.exitCode, 0) << buy.lines.back();
  EXPECT_TRUE(buy.Has("pref BOUGHTITEMS string Uzi,"));
  EXPECT_TRUE(buy.Has("pref SHOPITEMTOUSE string Uzi"));
  EXPECT_TRUE(buy.Has("pref SPECIALPOINTS int 50"));
  // The next launch opens the shop on the gun in use: unlocked, so "use" is offered, not
  // "unlock", and buying again is impossible.
  const DriverRun next =
      DriverTestBase::Run(args, "0.5 click Shop\n1.0 click Unlock\n1.2 click UseGun\n");
  EXPECT_NE(next.exitCode, 0) << "the unlock button is hidden for an owned gun";
  const DriverRun again = DriverTestBase::Run(args, "0.5 click Shop\n1.0 click UseGun\n");
  ASSERT_EQ(again.exitCode, 0) << again.lines.back();
  EXPECT_TRUE(again.Has("pref BOUGHTITEMS string Uzi,"));
  EXPECT_TRUE(again.Has("pref SPECIALPOINTS int 50"));
}

}  // namespace
}  // namespace sg
