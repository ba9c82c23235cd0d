// The crossing games (chicken crossing, bank) through the real binary: a match on autopilot (one
// human, three bots) outside a tournament and one inside a tournament that reaches the table
// with the lifecycle's points.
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

struct StreetGame {
  const char* scene;
  double clock;  // seconds on the clock; the match starts at 1.2 s
};

class StreetGameDriverTest : public ::testing::TestWithParam<StreetGame> {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(std::string("street_") + GetParam().scene);
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // The table opens 3 s after the end and stores its totals about 9 s later.
  DriverRun Match(const std::string& setUp) {
    const std::string seconds = std::to_string(int(GetParam().clock + 14));
    return RunDriver(
        {"--scene", GetParam().scene, "--autopilot", "--seconds", seconds, "--data-dir", dataDir},
        "0 pref set PlayerNumers int 1\n" + setUp);
  }

  std::string dataDir;
};

TEST_P(StreetGameDriverTest, AMatchOnAutopilotEndsOnceWithTheButtons) {
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{GetParam().scene});
  EXPECT_LE(run.TimeOf("host show_Inter_Ad"), 1.2 + GetParam().clock + 0.1);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, GetParam().scene);
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  int total = 0;
  for (const ResultEntry& walker : result->entries) {
    ASSERT_TRUE(walker.score) << walker.name;
    EXPECT_LE(*walker.score, *result->entries.front().score) << "the first place scored most";
    total += *walker.score;
  }
  EXPECT_GT(total, 0) << "the bots bring things home";
  EXPECT_EQ(result->entries.front().place, 1);
}

TEST_P(StreetGameDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam().scene, "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  int previousScore = 1 << 30;
  for (const ResultEntry& walker : result->entries) {
    ASSERT_TRUE(walker.points && walker.score) << walker.name;
    EXPECT_LE(*walker.score, previousScore) << "in place order";
    previousScore = *walker.score;
    // Equal scores, equal points; the table adds them to a fresh store's totals.
    const std::string total = walker.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*walker.points))) << walker.name;
  }
  const ResultEntry& first = result->entries.front();
  EXPECT_EQ(*first.points, *first.score > 0 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Games, StreetGameDriverTest,
                         ::testing::Values(StreetGame{"ChikkenGame", 60},
                                           StreetGame{"BankGame", 85}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace sg
