// Bumper cars through the real binary: whole matches with the human cars under the autopilot,
// outside and inside a tournament.
#include <gtest/gtest.h>

#include <algorithm>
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

// Simulated seconds, kept as text because it goes straight into the driver's argument list. It is
// twice the longest expected match, which leaves room for the 3 s wait before a tournament's
// table.
constexpr const char* kBumperSeconds = "150";  // bots-only matches take 40 to 75 s

class BumperCarsDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is asked for by the running test's name and emptied first, so preferences left
    // by an aborted run cannot leak in.
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // Runs one whole match on an empty store. The script is only what the caller passes, so each
  // test sets its own player count, and each line of it needs its closing newline.
  DriverRun Match(const std::string& setUp) {
    fs::remove_all(dataDir);
    return RunDriver(
        {"--scene", "Bumpercar", "--autopilot", "--seconds", kBumperSeconds, "--data-dir", dataDir},
        setUp);
  }

  std::string dataDir;
};

TEST_F(BumperCarsDriverTest, AMatchOnAutopilotEndsOnceWithOneWinnerAndTheButtons) {
  const DriverRun run = Match("0 pref set PlayerNumers int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"Bumpercar"});
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "Bumpercar");
  // Stops the test here on a wrong count, since the lines below index the entries.
  ASSERT_EQ(result->entries.size(), 4u);
  EXPECT_EQ(result->entries[0].place, 1) << "one car left";
  // A shared first place would give the second entry place 1 and fail here.
  EXPECT_GT(result->entries[1].place, 1);
  // Outside a tournament no points are stored.
  EXPECT_FALSE(run.Has("pref RedNewCount"));
}

TEST_F(BumperCarsDriverTest, ATournamentMatchScoresByDropOutOrderAndLoadsTheTable) {
  const DriverRun run = Match("0 pref set PlayerNumers int 1\n0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Bumpercar", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  // The last car 3, then 2, 1 and 0 in reverse order of knock-out; the table adds them up.
  std::vector<int> points;
  for (const ResultEntry& car : result->entries) {
    // Missing points become -1, which fails both the preference check and the final comparison.
    points.push_back(car.points.value_or(-1));
    const std::string total = car.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(car.points.value_or(-1))))
        << car.name;
  }
  // Sorting leaves the entries' order out of the check: 3, 2, 1, 0 passes, while a shared score
  // such as 3, 2, 2, 0 fails.
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BumperCarsDriverTest, TwoHumansWithoutBotsPlayOneAgainstTheOther) {
  const DriverRun run =
      Match("0 pref set PlayerNumers int 2\n0 pref set NeedBot int 0\n0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 2u) << "green and yellow are walls";
  // The points are optional, and an empty optional equals no number, so missing points fail
  // without being dereferenced.
  EXPECT_EQ(result->entries[0].points, 3);
  // With two cars the loser gets 0, not the 2 that second place earns among four.
  EXPECT_EQ(result->entries[1].points, 0);
}

}  // namespace
}  // namespace sg
