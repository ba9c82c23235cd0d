// Soccer through the real binary: whole matches with the humans under the autopilot, out of a
// tournament and inside one up to the two-team table.
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr double kSoccerSeconds = 126;  // two minutes after the 1.2 s start, and the result

// Later writes replace earlier ones in the loop, so the last value logged wins. The prefix ends in
// a space after "int", which keeps a longer key from matching. A key that was never written gives
// -1.
int LastIntPref(const DriverRun& run, const std::string& key) {
  const std::string prefix = "pref " + key + " int ";
  int value = -1;
  for (const std::string& e : run.Events()) {
    if (e.rfind(prefix, 0) == 0)
      value = std::stoi(e.substr(prefix.size()));
  }
  return value;
}

std::optional<ParsedResult> Result(const DriverRun& run) {
  for (const std::string& line : run.lines) {
    if (std::optional<ParsedResult> r = ParseResultLine(line))
      return r;
  }
  return std::nullopt;
}

// Gives -1 both for a name that is not in the result and for an entry without points, so either
// case fails the comparison with the allowed scores.
int PointsOf(const ParsedResult& result, const std::string& name) {
  for (const ResultEntry& e : result.entries) {
    if (e.name == name)
      return e.points.value_or(-1);
  }
  return -1;
}

class SoccerDriverTest : public ::testing::Test {
 protected:
  // The directory carries the running test's name, which keeps the tests of this fixture out of
  // each other's stores.
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // Empties the store before each launch, so nothing carries over between two calls in one test
  // and setUp has to repeat every preference the match needs.
  DriverRun Match(const std::string& setUp, double seconds = kSoccerSeconds) {
    fs::remove_all(dataDir);
    std::ostringstream secs;
    secs << seconds;
    return RunDriver(
        {"--scene", "Soccer", "--autopilot", "--seconds", secs.str(), "--data-dir", dataDir},
        setUp);
  }

  std::string dataDir;
};

TEST_F(SoccerDriverTest, AMatchAgainstTheBotEndsOnceWithItsResultAndTheButtons) {
  const std::string setUp = "0 pref set PlayerNumers int 1\n";
  const DriverRun run = Match(setUp);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.Count("host show_Inter_Ad"), 1) << "one end, one advert";
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"Soccer"});
  ASSERT_EQ(run.Count("result "), 1);
  const std::optional<ParsedResult> result = Result(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "Soccer");
  ASSERT_EQ(result->entries.size(), 2u) << "red against the bot";
  const double end = run.TimeOf("host show_Inter_Ad");
  // The clock runs out at 1.2 + 120 = 121.2 s; the rest is tolerance.
  EXPECT_LE(end, 121.3) << "three goals or two minutes";

  // The match is played again from the same setup, with the clicks timed from the first run's end.
  // An end at 100 s gives a click at 102.1, the scene check at 102.3 and a stop at 102.5. This
  // needs both runs to end at the same moment.
  std::ostringstream click;
  click << end + 2.1 << " click MainMenuButton\n" << end + 2.3 << " expect scene menu\n";
  const DriverRun back = Match(setUp + click.str(), end + 2.5);
  EXPECT_EQ(back.exitCode, 0) << back.lines.back();
}

// Inside a tournament the match writes its team's points and the two-team table adds them.
TEST_F(SoccerDriverTest, ATournamentMatchReachesTheTeamTableWithItsPoints) {
  for (const char* players : {"1", "4"}) {
    SCOPED_TRACE(std::string(players) + " players");
    const std::string setUp = std::string("0 pref set PlayerNumers int ") + players +
                              "\n0 pref set IsCups int 1\n0 pref set Level2name string Soccer\n";
    // This run only finds out when the match ends. After a full-length match ending at 121.2 s the
    // totals come at about 128.9 s, past its 126 s, hence the second run.
    const DriverRun first = Match(setUp);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const double end = first.TimeOf("host show_Inter_Ad");
    ASSERT_GT(end, 0);
    // The table 3 s after the end, and its step (which stores the totals) 4.7 s into it.
    const DriverRun run = Match(setUp, end + 3 + 5.5);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
    const std::vector<std::string> scenes = run.Scenes();
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "Soccer");
    EXPECT_EQ(scenes[1], "TournamentSceneVS");
    EXPECT_NEAR(run.TimeOf("scene TournamentSceneVS") - end, 3, 0.05);
    const std::optional<ParsedResult> result = Result(run);
    ASSERT_TRUE(result);
    const int red = PointsOf(*result, "PlayerRed");
    const int blue = PointsOf(*result, "PlayerBlue");
    // A win is worth 3 to one side and a draw nothing to both; 3 to 3 or a missing value of -1
    // fails.
    EXPECT_TRUE((red == 3 && blue == 0) || (red == 0 && blue == 3) || (red == 0 && blue == 0))
        << red << " " << blue;
    // The store started empty, so each total equals the points of this one match.
    EXPECT_EQ(LastIntPref(run, "RedPlayerCount"), red);
    EXPECT_EQ(LastIntPref(run, "BluePlayerCount"), blue);
  }
}

}  // namespace
}  // namespace sg
