#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_result.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::ResultOf;

class FansDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
  // One end: one advert, one result line naming all eight characters in place order, and the
  // bonus spent.
  static void ExpectOneEnd(const DriverRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Scenes(), std::vector<std::string>{"LXZZ"});
    EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
    EXPECT_EQ(run.Count("result "), 1);
    EXPECT_TRUE(run.Has("pref NumberTime int 0"));
    const std::optional<ParsedResult> result = ResultOf(run);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->game, "LXZZ");
    ASSERT_EQ(result->entries.size(), 8u);
    EXPECT_EQ(result->entries.front().place, 1);
    for (size_t i = 1; i < result->entries.size(); ++i) {
      EXPECT_GE(result->entries[i].place, result->entries[i - 1].place);
      EXPECT_LE(*result->entries[i].score, *result->entries[i - 1].score);
    }
  }
};

// The autopilot takes the start screen's steps and plays the match to its end: the clock, or
// the player eaten.
TEST_F(FansDriverTest, TheAutopilotPlaysAWholeMatch) {
  const DriverRun run = Run({"--scene", "LXZZ", "--autopilot", "--seconds", "130"});
  ExpectOneEnd(run);
  EXPECT_LE(run.TimeOf("host show_Inter_Ad"), 122.1);
  EXPECT_TRUE(run.Has("pref FSName string 小天才"));
  EXPECT_TRUE(run.Has("pref WeHaveTheName int 1"));
}

// A player who taps start and never moves: the match still ends, by the clock at the latest.
TEST_F(FansDriverTest, AnIdlePlayersMatchEndsByTheClock) {
  const DriverRun run = Run({"--scene", "LXZZ", "--seconds", "130"}, "1 click TapToStart\n");
  ExpectOneEnd(run);
  EXPECT_GT(run.TimeOf("host show_Inter_Ad"), 12);  // nobody eats in the first seconds
  EXPECT_LE(run.TimeOf("host show_Inter_Ad"), 123.1);
}

// The bonus video gives the next match a fan at the player's feet; the match's end spends it.
TEST_F(FansDriverTest, TheBonusVideoLastsOneMatch) {
  const std::string watch = "0.5 click VideoReward\n2 click TapToStart\n";
  const DriverRun early = Run({"--scene", "LXZZ", "--seconds", "5"}, watch);
  ASSERT_EQ(early.exitCode, 0) << early.errors;
  EXPECT_TRUE(early.Has("host show_Inter_Video_Ad 7"));
  EXPECT_TRUE(early.Has("callback GetVideoCallback True"));
  EXPECT_TRUE(early.Has("pref NumberTime int 1"));
  const DriverRun whole = Run({"--scene", "LXZZ", "--seconds", "130"}, watch);
  ExpectOneEnd(whole);
  // Offered only while the host offers videos.
  const DriverRun none =
      Run({"--scene", "LXZZ", "--host-video", "0", "--seconds", "1"}, "0.5 click VideoReward\n");
  EXPECT_EQ(none.exitCode, 3);
}

// The back key leaves from the start screen only; the end screens' buttons retry or go home.
TEST_F(FansDriverTest, BackLeavesBeforeTheStartOnlyAndTheEndScreenRetries) {
  EXPECT_EQ(Run({"--scene", "LXZZ", "--seconds", "1"}, "0.5 host GameExit\n").Scenes(),
            (std::vector<std::string>{"LXZZ", "GameMain"}));
  EXPECT_EQ(Run({"--scene", "LXZZ", "--seconds", "1"}, "0.5 click Back\n").Scenes(),
            (std::vector<std::string>{"LXZZ", "GameMain"}));
  EXPECT_EQ(
      Run({"--scene", "LXZZ", "--seconds", "3"}, "1 click TapToStart\n2 host GameExit\n").Scenes(),
      std::vector<std::string>{"LXZZ"});
  const DriverRun again =
      Run({"--scene", "LXZZ", "--autopilot", "--seconds", "127"}, "125 click Retry\n");
  EXPECT_EQ(again.Scenes(), (std::vector<std::string>{"LXZZ", "LXZZ"}));
  EXPECT_EQ(again.Count("host show_Inter_Ad"), 1);
  // Escape on an end screen presses its home button.
  EXPECT_EQ(
      Run({"--scene", "LXZZ", "--autopilot", "--seconds", "127"}, "125 key Escape\n").Scenes(),
      (std::vector<std::string>{"LXZZ", "GameMain"}));
}

}  // namespace
}  // namespace sg
