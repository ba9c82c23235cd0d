// The bomber through the real binary: a match on autopilot (one human, three bots) outside a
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

// The groups shrink by 0.15 s each; bots last until the fuses are near zero, about 45 s in.
constexpr const char* kBomberSeconds = "90";

class BomberDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  DriverRun Match(const std::string& setUp) {
    return RunDriver({"--scene", "BomberGame", "--autopilot", "--seconds", kBomberSeconds,
                      "--data-dir", dataDir},
                     "0 pref set PlayerNumers int 1\n" + setUp);
  }

  std::string dataDir;
};

TEST_F(BomberDriverTest, AMatchOnAutopilotEndsOnceWithTheButtons) {
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"BomberGame"});
  const double end = run.TimeOf("host show_Inter_Ad");
  EXPECT_GT(end, 5) << "bots dodge the first groups";
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "BomberGame");
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  EXPECT_EQ(result->entries.front().place, 1);
}

TEST_F(BomberDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BomberGame", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  int previousPlace = 0;
  for (const ResultEntry& bomber : result->entries) {
    ASSERT_TRUE(bomber.points) << bomber.name;
    EXPECT_GE(bomber.place, previousPlace) << "in place order";
    previousPlace = bomber.place;
    // The table adds the match's points to a fresh store's totals.
    const std::string total = bomber.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*bomber.points))) << bomber.name;
  }
  // A winner takes 3 unless the last two went out together (a draw: nobody has 3).
  const ResultEntry& first = result->entries.front();
  const bool draw = result->entries[1].place == 1;
  EXPECT_EQ(*first.points, draw ? 0 : 3);
}

}  // namespace
}  // namespace sg
