// The stickman run through the real binary, on every course: a bots' race (the human under the
// autopilot) out of a tournament and inside one.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_result.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::ResultOf;

// The longest course takes about 49 s; every race ends by then (finish, last one standing, or
// the limits that take out runners left behind or stuck).
constexpr double kStickmanSeconds = 60;
const char* const kCourses[] = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};

class StickmanRunDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Race(const std::string& scene, const std::string& setUp, double seconds,
                 const std::string& more = "") {
    std::ostringstream script;
    script << "0 pref set PlayerNumers int 1\n" << setUp << more;
    return Run({"--scene", scene, "--autopilot", "--seconds", std::to_string(seconds)},
               script.str(), true);
  }
};

TEST_F(StickmanRunDriverTest, ARaceEndsOnceWithTheResultAndTheButtonsOnEveryCourse) {
  for (const char* course : kCourses) {
    SCOPED_TRACE(course);
    const DriverRun run = Race(course, "", kStickmanSeconds);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the race ends once";
    ASSERT_EQ(run.Count("result "), 1);
    EXPECT_EQ(run.Scenes(), std::vector<std::string>{course});
    const std::optional<ParsedResult> result = ResultOf(run);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->game, course);
    ASSERT_EQ(result->entries.size(), 4u);
    EXPECT_EQ(result->entries[0].place, 1);

    // The buttons come 2 s after the end; the menu button leads back to the party menu.
    const double end = run.TimeOf("host show_Inter_Ad");
    std::ostringstream early, later;
    early << end + 1.9 << " click MainMenuButton\n";
    EXPECT_EQ(Race(course, "", end + 2.5, early.str()).exitCode, 3) << "no buttons before 2 s";
    later << end + 2.1 << " click MainMenuButton\n" << end + 2.3 << " expect scene menu\n";
    const DriverRun back = Race(course, "", end + 2.5, later.str());
    EXPECT_EQ(back.exitCode, 0) << back.lines.back();
  }
}

TEST_F(StickmanRunDriverTest, ATournamentRaceScoresEveryRunnerAndLoadsTheTable) {
  for (const char* course : kCourses) {
    SCOPED_TRACE(course);
    const DriverRun run = Race(course, "0 pref set IsCups int 1\n", kStickmanSeconds + 4);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.Count("result "), 1);
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{course, "TournamentScene"}));
    EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("result "), 3, 0.05);
    const std::optional<ParsedResult> result = ResultOf(run);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->entries.size(), 4u);
    // The table adds each colour's points to its total: what the result line says it earned.
    int threes = 0;
    for (const ResultEntry& runner : result->entries) {
      const std::string total = runner.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red"
      EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(runner.points.value_or(-1))))
          << runner.name;
      threes += runner.points == 3 ? 1 : 0;
    }
    EXPECT_GE(threes, 1) << "a winner";
    EXPECT_EQ(result->entries[0].points, 3);
  }
}

// Four players who never press: they run into the first block, the camera leaves them behind and
// the race ends all the same, long before the course would.
TEST_F(StickmanRunDriverTest, ARaceOfIdlePlayersStillEnds) {
  const DriverRun run =
      Run({"--scene", "SampleScene", "--seconds", "20"}, "0 pref set PlayerNumers int 4\n", true);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_LT(run.TimeOf("result "), 12);
}

}  // namespace
}  // namespace sg
