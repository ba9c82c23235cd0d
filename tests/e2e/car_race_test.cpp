// The car race through the real binary: whole races on every track with the human car under
// the autopilot, in both modes and in a tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::RunDriver;
using testing::TempDataDir;
namespace fs = std::filesystem;

constexpr double kCarRaceSeconds = 140;  // a race takes 60 to 100 s

class CarRaceDriverTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(tag.begin(), tag.end(), '/', '-');
    dataDir = TempDataDir(tag);
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // One race from a fresh store, set up by `setUp` (script lines at time 0) and followed by
  // `after` (script lines at later times).
  DriverRun Race(const std::string& setUp, const std::string& after = {},
                 double seconds = kCarRaceSeconds) {
    fs::remove_all(dataDir);
    std::ostringstream secs;
    secs << seconds;
    return RunDriver(
        {"--scene", GetParam(), "--autopilot", "--seconds", secs.str(), "--data-dir", dataDir},
        "0 pref set PlayerNumers int 1\n" + setUp + after);
  }
  static std::string At(double t, const std::string& action) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(3) << t << " " << action << "\n";
    return s.str();
  }
  // Times of every line whose event starts with `prefix`.
  static std::vector<double> TimesOf(const DriverRun& run, const std::string& prefix) {
    std::vector<double> times;
    for (const std::string& line : run.lines) {
      const size_t space = line.find(' ');
      if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0)
        times.push_back(std::stod(line.substr(0, space)));
    }
    return times;
  }

  // The end of a race outside a tournament: one advert, and 2 s later the result's buttons, whose
  // menu button leads back to the race's map panel.
  void ExpectOneWinnerAndTheButtons(const std::string& setUp) {
    const DriverRun race = Race(setUp);
    ASSERT_EQ(race.exitCode, 0);
    ASSERT_EQ(race.Count("host show_Inter_Ad"), 1) << "the race ends once";
    const double end = race.TimeOf("host show_Inter_Ad");
    EXPECT_GT(end, 30);
    EXPECT_EQ(race.Scenes(), std::vector<std::string>{GetParam()});

    const DriverRun early = Race(setUp, At(end + 1.9, "click MainMenuButton"), end + 2.5);
    EXPECT_EQ(early.exitCode, 3) << "no buttons before 2 s";
    const DriverRun late =
        Race(setUp, At(end + 2.1, "click MainMenuButton") + At(end + 2.3, "expect scene menu"),
             end + 2.5);
    EXPECT_EQ(late.exitCode, 0) << late.lines.back();
    EXPECT_EQ(late.Count("host show_Inter_Ad"), 1) << "the same race again";
    // The menu starts afresh: the race's set-up is gone, and its race panel opened for one
    // player.
    EXPECT_FALSE(late.Has("pref GameMode int 1"));
    EXPECT_TRUE(late.Has("pref PlayerNumers int 1"));
  }

  std::string dataDir;
};

TEST_P(CarRaceDriverTest, ThreeLapsWinAndTheMenuButtonFollows) {
  ExpectOneWinnerAndTheButtons("");
}

TEST_P(CarRaceDriverTest, EliminationEndsWithOneWinner) {
  ExpectOneWinnerAndTheButtons("0 pref set GameMode int 1\n");
}

TEST_P(CarRaceDriverTest, ATournamentRaceScoresEveryCarAndLoadsTheTable) {
  const DriverRun run = Race("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<double> finishes = TimesOf(run, "host show_Inter_Ad");
  ASSERT_EQ(finishes.size(), 4u) << "an advert at every car's finish";
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam(), "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - finishes.back(), 3, 0.02);
  // The table adds each car's points to its colour's total (and then clears the match's keys).
  std::vector<int> points;
  for (const char* key :
       {"RedPlayerCount", "BluePlayerCount", "GreenPlayerCount", "YellowPlayerCount"}) {
    for (int p = 0; p <= 3; ++p) {
      if (run.Has("pref " + std::string(key) + " int " + std::to_string(p)))
        points.push_back(p);
    }
  }
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3})) << "3, 2, 1 and 0 by finishing order";

  // The end of the race says the same in one line: every car's place and points.
  ASSERT_EQ(run.Count("result "), 1);
  for (const std::string& line : run.lines) {
    const std::optional<ParsedResult> result = ParseResultLine(line);
    if (!result)
      continue;
    EXPECT_EQ(result->game, GetParam());
    ASSERT_EQ(result->entries.size(), 4u);
    for (int place = 1; place <= 4; ++place) {
      const ResultEntry& car = result->entries[size_t(place - 1)];
      EXPECT_EQ(car.place, place);
      EXPECT_EQ(car.points, 4 - place);
      const std::string total = car.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
      EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(4 - place))) << car.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, CarRaceDriverTest,
                         ::testing::Values("RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4",
                                           "RaceMap5", "RaceMap6"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sg
