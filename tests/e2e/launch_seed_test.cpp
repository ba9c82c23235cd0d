#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::RunDriver;
using testing::RunDriverUnseeded;
using testing::TempDataDir;
namespace fs = std::filesystem;

// From the menu straight into a random tournament: the series drawn (its first game starts, the
// other two are stored) is the first thing the random generator decides that a player sees.
const char* kRandomTournament =
    "0.5 click TournamentButton\n"
    "0.7 click Player2\n"
    "0.9 click NeedBotYes\n"
    "1.1 click TournamentRandom\n";

class LaunchSeedTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& d : dirs_)
      fs::remove_all(d);
  }
  std::vector<std::string> Args() {
    const std::string dir =
        TempDataDir(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(dirs_.size()));
    fs::remove_all(dir);
    dirs_.push_back(dir);
    return {"--scene", "menu", "--seconds", "5.5", "--data-dir", dir};
  }
  static std::string Series(const DriverRun& run) {
    std::string series;
    for (const std::string& scene : run.Scenes())
      series += scene + " ";
    for (const std::string& e : run.Events()) {
      if (e.rfind("pref Level", 0) == 0 && e.find("name string ") != std::string::npos)
        series += e.substr(e.rfind(' ') + 1) + " ";
    }
    return series;
  }
  std::vector<std::string> dirs_;
};

TEST_F(LaunchSeedTest, UnseededLaunchesDrawDifferentSeriesAndNameTheirSeedFirst) {
  std::set<std::string> seeds;
  std::set<std::string> series;
  for (int i = 0; i < 3; ++i) {
    const DriverRun run = RunDriverUnseeded(Args(), kRandomTournament);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_FALSE(run.Events().empty());
    const std::string first = run.Events().front();
    ASSERT_EQ(first.rfind("seed ", 0), 0u) << first;
    seeds.insert(first);
    const std::string drawn = Series(run);
    ASSERT_FALSE(drawn.empty());
    series.insert(drawn);
  }
  EXPECT_EQ(seeds.size(), 3u);
  // Three equal series out of hundreds possible would mean the seed is not used.
  EXPECT_GT(series.size(), 1u);
}

TEST_F(LaunchSeedTest, TheSeedOnTheFirstLineReplaysTheRunExactly) {
  const DriverRun original = RunDriverUnseeded(Args(), kRandomTournament);
  ASSERT_EQ(original.exitCode, 0) << original.errors;
  const std::string seed = original.Events().front().substr(5);
  std::vector<std::string> args = Args();
  args.insert(args.end(), {"--seed", seed});
  const DriverRun replay = RunDriver(args, kRandomTournament);
  ASSERT_EQ(replay.exitCode, 0) << replay.errors;
  EXPECT_EQ(Series(replay), Series(original));
  // Two runs with one seed are identical line for line (the store folder is not on the lines).
  std::vector<std::string> fresh = Args();
  fresh.insert(fresh.end(), {"--seed", seed});
  const DriverRun again = RunDriver(fresh, kRandomTournament);
  EXPECT_EQ(again.lines, replay.lines);
}

}  // namespace
}  // namespace sg
