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

class RugbyDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
  // One end: one advert, one result line with both sides, and a field of one ball and six
  // runners a side after every kick-off.
  static void ExpectOneEnd(const DriverRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
    EXPECT_EQ(run.Count("result "), 1);
    const int fields = run.Count("rugby field ");
    EXPECT_GE(fields, 1);
    EXPECT_EQ(run.Count("rugby field balls=1 blue=6 red=6"), fields);
    // Every counted try resets the field, unless the whistle came during its slow motion.
    const int tries = run.Count("rugby try ");
    EXPECT_TRUE(fields == tries + 1 || fields == tries) << fields << " fields, " << tries;
    const std::optional<ParsedResult> result = ResultOf(run);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->game, "InGame");
    ASSERT_EQ(result->entries.size(), 2u);
    int points = 0;
    for (const ResultEntry& entry : result->entries)
      points += *entry.score;
    EXPECT_EQ(points, tries);
  }
};

// The autopilot presses play and runs the player's runner on the bots' logic to the whistle:
// 90 s of game time at 1.5 times real time, a little longer for every try's slow motion. On the
// result screen the back key leads to the hub.
TEST_F(RugbyDriverTest, TheAutopilotPlaysAWholeMatch) {
  const DriverRun run =
      Run({"--scene", "InGame", "--autopilot", "--seconds", "75"}, "74 host GameExit\n");
  ExpectOneEnd(run);
  EXPECT_GT(run.TimeOf("host show_Inter_Ad"), 60);
  EXPECT_LT(run.TimeOf("host show_Inter_Ad"), 72);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"InGame", "GameMain"}));
}

// A player who presses play and never steers: the bots play the match out by the clock. The
// result screen's button starts a new match.
TEST_F(RugbyDriverTest, AnIdlePlayersMatchEndsByTheClock) {
  const DriverRun run =
      Run({"--scene", "InGame", "--seconds", "75"}, "1 click Play\n74 click Continue\n");
  ExpectOneEnd(run);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"InGame", "InGame"}));
}

// The back key and the back arrow leave from the start menu; during the match the key is
// ignored. The video button asks for request 1 and brings 500 coins.
TEST_F(RugbyDriverTest, BackLeavesFromTheMenuNotFromTheMatch) {
  EXPECT_EQ(Run({"--scene", "InGame", "--seconds", "1"}, "0.5 host GameExit\n").Scenes(),
            (std::vector<std::string>{"InGame", "GameMain"}));
  EXPECT_EQ(Run({"--scene", "InGame", "--seconds", "1"}, "0.5 click Back\n").Scenes(),
            (std::vector<std::string>{"InGame", "GameMain"}));
  EXPECT_EQ(
      Run({"--scene", "InGame", "--seconds", "3"}, "1 click Play\n2 host GameExit\n").Scenes(),
      std::vector<std::string>{"InGame"});
  const DriverRun video = Run({"--scene", "InGame", "--seconds", "2"}, "0.5 click VideoReward\n");
  ASSERT_EQ(video.exitCode, 0) << video.errors;
  EXPECT_TRUE(video.Has("host show_Inter_Video_Ad 1"));
  EXPECT_TRUE(video.Has("pref Coin int 500"));
}

}  // namespace
}  // namespace sg
