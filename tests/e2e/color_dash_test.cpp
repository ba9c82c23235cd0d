// Color dash through the real binary: a match on autopilot (one human, three bots) outside a
// tournament and one inside a tournament that reaches the table with the lifecycle's points.
#include <gtest/gtest.h>

#include <filesystem>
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
using testing::RunDriver;
using testing::TempDataDir;
namespace fs = std::filesystem;

// The clock runs 60 s from the start at 1.2 s; the table follows 3 s later and stores the
// totals once it has shown every colour's points.
constexpr const char* kColorDashSeconds = "63";
constexpr const char* kTableSeconds = "78";

class ColorDashDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  DriverRun Match(const std::string& setUp, const char* seconds) {
    return RunDriver(
        {"--scene", "ColorDash", "--autopilot", "--seconds", seconds, "--data-dir", dataDir},
        "0 pref set PlayerNumers int 1\n" + setUp);
  }

  std::string dataDir;
};

TEST_F(ColorDashDriverTest, AMatchOnAutopilotEndsOnTheClockWithTheButtons) {
  const DriverRun run = Match("", kColorDashSeconds);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"ColorDash"});
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad"), 61.2, 0.1) << "one minute after the start";
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "ColorDash");
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  int banked = 0;
  for (const ResultEntry& player : result->entries) {
    ASSERT_TRUE(player.score) << player.name;
    banked += *player.score;
  }
  EXPECT_GT(banked, 20) << "bots find the colour boxes and bank their paint";
  EXPECT_EQ(result->entries.front().place, 1);
}

TEST_F(ColorDashDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n", kTableSeconds);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"ColorDash", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  int previousScore = 1 << 30;
  for (const ResultEntry& player : result->entries) {
    ASSERT_TRUE(player.points && player.score) << player.name;
    EXPECT_LE(*player.score, previousScore) << "in place order";
    previousScore = *player.score;
    // Four players: places earn 3, 2, 1, 0 (equal scores share the better place).
    EXPECT_EQ(*player.points, 4 - player.place) << player.name;
    // The table adds the match's points to a fresh store's totals.
    const std::string total = player.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*player.points))) << player.name;
  }
}

}  // namespace
}  // namespace sg
