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

class CrowdDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
};

// The autopilot presses play with the stored name and plays the match to its one end: one
// advert, one result line with all ten groups largest first.
TEST_F(CrowdDriverTest, TheAutopilotPlaysAWholeMatch) {
  const DriverRun run = Run({"--scene", "Gameplay", "--autopilot", "--seconds", "64"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"Gameplay"});
  EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Count("result "), 1);
  EXPECT_LE(run.TimeOf("result "), 61.2);  // play at 1 s, a minute on the clock
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "Gameplay");
  ASSERT_EQ(result->entries.size(), 10u);
  EXPECT_EQ(result->entries.front().place, 1);
  bool player = false;
  for (size_t i = 0; i < result->entries.size(); ++i) {
    player = player || result->entries[i].name == "新手出道";
    if (i > 0) {
      EXPECT_GE(result->entries[i].place, result->entries[i - 1].place);
      EXPECT_LE(*result->entries[i].score, *result->entries[i - 1].score);
    }
  }
  EXPECT_TRUE(player) << "the player's group goes by the default name";
}

// The back key leaves from the menu only; during the match the in-game back button starts the
// city again, and after the end the restart button does.
TEST_F(CrowdDriverTest, BackLeavesFromTheMenuAndRestartsDuringTheMatch) {
  EXPECT_EQ(Run({"--scene", "Gameplay", "--seconds", "1"}, "0.5 host GameExit\n").Scenes(),
            (std::vector<std::string>{"Gameplay", "GameMain"}));
  EXPECT_EQ(Run({"--scene", "Gameplay", "--seconds", "1"}, "0.5 click Back\n").Scenes(),
            (std::vector<std::string>{"Gameplay", "GameMain"}));
  EXPECT_EQ(
      Run({"--scene", "Gameplay", "--seconds", "3"}, "0.5 click Play\n2 host GameExit\n").Scenes(),
      std::vector<std::string>{"Gameplay"});
  EXPECT_EQ(
      Run({"--scene", "Gameplay", "--seconds", "3"}, "0.5 click Play\n2 click Back\n").Scenes(),
      (std::vector<std::string>{"Gameplay", "Gameplay"}));
}

// The bonus video is asked for (request 5) while the host offers videos, and not offered
// otherwise.
TEST_F(CrowdDriverTest, TheBonusVideoIsOfferedOnlyWhileTheHostHasVideos) {
  const DriverRun run =
      Run({"--scene", "Gameplay", "--seconds", "3"}, "0.5 click VideoBtn\n1 click Play\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.Has("host show_Inter_Video_Ad 5"));
  const DriverRun none =
      Run({"--scene", "Gameplay", "--host-video", "0", "--seconds", "1"}, "0.5 click VideoBtn\n");
  EXPECT_EQ(none.exitCode, 3);
}

}  // namespace
}  // namespace sg
