// The ninja through the real binary: a match on autopilot (one human, three bots) outside a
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

// Ragdolls can lie still: a match ends by 90 s after its start at the latest (the time limit
// knocks out the weakest ninjas one group after another), and the table takes its points a few
// seconds after it opens.
constexpr const char* kNinjaSeconds = "110";

class NinjaDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  DriverRun Match(const std::string& setUp) {
    return RunDriver(
        {"--scene", "Ninja", "--autopilot", "--seconds", kNinjaSeconds, "--data-dir", dataDir},
        "0 pref set PlayerNumers int 1\n" + setUp);
  }

  std::string dataDir;
};

TEST_F(NinjaDriverTest, AMatchOnAutopilotEndsOnceWithTheButtons) {
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"Ninja"});
  const double end = run.TimeOf("host show_Inter_Ad");
  EXPECT_GT(end, 3) << "nobody is out at once";
  EXPECT_LT(end, 1.2 + 90 + 2) << "the time limit holds";
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "Ninja");
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  EXPECT_EQ(result->entries.front().place, 1);
}

// Nobody touches red's controls: it floats weightless all match, and only a star can reach it
// quickly; the time limit ends the match all the same.
TEST_F(NinjaDriverTest, AnIdleHumanCannotHoldTheMatchOpen) {
  const DriverRun run =
      RunDriver({"--scene", "Ninja", "--seconds", kNinjaSeconds, "--data-dir", dataDir},
                "0 pref set PlayerNumers int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_LT(run.TimeOf("host show_Inter_Ad"), 1.2 + 90 + 2);
}

TEST_F(NinjaDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Ninja", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  int previousPlace = 0;
  for (const ResultEntry& ninja : result->entries) {
    ASSERT_TRUE(ninja.points) << ninja.name;
    EXPECT_GE(ninja.place, previousPlace) << "in place order";
    previousPlace = ninja.place;
    // The table adds the match's points to a fresh store's totals.
    const std::string total = ninja.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*ninja.points))) << ninja.name;
  }
  // A winner takes 3 (several share it when the time limit finds them level), unless the last
  // ones went out together (a draw: nobody has 3).
  for (const ResultEntry& ninja : result->entries) {
    if (ninja.place == 1 && *ninja.points != 0) {
      EXPECT_EQ(*ninja.points, 3) << ninja.name;
    }
  }
}

}  // namespace
}  // namespace sg
