// The party games won by the last one left (the ghost game, the bomber) through the real
// binary: a match on autopilot (one human, three bots) outside a tournament and one inside a
// tournament that reaches the table with the lifecycle's points.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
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

struct StandingGame {
  const char* scene;
  // Long enough for the match and for the table, which stores its totals some 9 s after it opens.
  const char* seconds;
  double earliestEnd;   // no match ends sooner
  const char* lasting;  // why
};

void PrintTo(const StandingGame& game, std::ostream* out) {
  *out << game.scene;
}

const StandingGame kStandingGames[] = {
    // Bots-only matches end within about 15 s.
    {"Ghost", "40", 3, "the figures run before they are caught"},
    // The groups shrink by 0.15 s each; bots last until the fuses are near zero, about 45 s in.
    {"BomberGame", "90", 5, "bots dodge the first groups"},
};

class LastOneStandingDriverTest : public ::testing::TestWithParam<StandingGame> {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  DriverRun Match(const std::string& setUp) {
    return RunDriver({"--scene", GetParam().scene, "--autopilot", "--seconds", GetParam().seconds,
                      "--data-dir", dataDir},
                     "0 pref set PlayerNumers int 1\n" + setUp);
  }

  std::string dataDir;
};

TEST_P(LastOneStandingDriverTest, AMatchOnAutopilotEndsOnceWithTheButtons) {
  const StandingGame& game = GetParam();
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{game.scene});
  EXPECT_GT(run.TimeOf("host show_Inter_Ad"), game.earliestEnd) << game.lasting;
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, game.scene);
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  EXPECT_EQ(result->entries.front().place, 1);
}

TEST_P(LastOneStandingDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam().scene, "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  int previousPlace = 0;
  for (const ResultEntry& player : result->entries) {
    ASSERT_TRUE(player.points) << player.name;
    EXPECT_GE(player.place, previousPlace) << "in place order";
    previousPlace = player.place;
    // The table adds the match's points to a fresh store's totals.
    const std::string total = player.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*player.points))) << player.name;
  }
  // A winner takes 3 unless the last two went out together (a draw: nobody has 3).
  const ResultEntry& first = result->entries.front();
  const bool draw = result->entries[1].place == 1;
  EXPECT_EQ(*first.points, draw ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(Games, LastOneStandingDriverTest, ::testing::ValuesIn(kStandingGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace sg
