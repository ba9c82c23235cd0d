// Sumo through the real binary: a bots' match (the human under the autopilot) out of a
// tournament and inside one.
#include <gtest/gtest.h>

#include <algorithm>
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

// A match of bots ends within about 30 s; the ring is gone by 66 s whatever happens.
constexpr const char* kSumoSeconds = "70";

class SumoDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Match(const std::string& setUp, const std::string& seconds = kSumoSeconds) {
    return Run({"--scene", "Sumo", "--autopilot", "--seconds", seconds},
               "0 pref set PlayerNumers int 1\n" + setUp, true);
  }
};

TEST_F(SumoDriverTest, AMatchEndsOnceWithTheResultAndTheButtons) {
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  const double end = run.TimeOf("host show_Inter_Ad");
  EXPECT_GT(end, 1.2);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"Sumo"});
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "Sumo");
  ASSERT_EQ(result->entries.size(), 4u);

  // The buttons come 2 s after the end; the menu button leads back to the party menu.
  std::ostringstream script;
  script << "0 pref set PlayerNumers int 1\n" << end + 1.9 << " click MainMenuButton\n";
  const DriverRun early =
      Run({"--scene", "Sumo", "--autopilot", "--seconds", std::to_string(end + 2.5)}, script.str(),
          true);
  EXPECT_EQ(early.exitCode, 3) << "no buttons before 2 s";
  std::ostringstream later;
  later << "0 pref set PlayerNumers int 1\n"
        << end + 2.1 << " click MainMenuButton\n"
        << end + 2.3 << " expect scene menu\n";
  const DriverRun late =
      Run({"--scene", "Sumo", "--autopilot", "--seconds", std::to_string(end + 2.5)}, later.str(),
          true);
  EXPECT_EQ(late.exitCode, 0) << late.lines.back();
  EXPECT_EQ(late.Count("host show_Inter_Ad"), 1) << "the same match again";
}

TEST_F(SumoDriverTest, ATournamentMatchScoresByTheFallsAndLoadsTheTable) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Sumo", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  // The table adds each colour's points to its total: what the result line says it earned.
  for (const ResultEntry& wrestler : result->entries) {
    const std::string total = wrestler.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red"
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(wrestler.points.value_or(-1))))
        << wrestler.name;
  }
  // Four wrestlers: the winner 3 and the others by their falls (falls in one step share).
  std::vector<int> points;
  for (const ResultEntry& wrestler : result->entries)
    points.push_back(wrestler.points.value_or(-1));
  std::sort(points.rbegin(), points.rend());
  EXPECT_LE(points[0], 3);
  EXPECT_EQ(points[3], 0) << "the first to fall earns nothing";
}

}  // namespace
}  // namespace sg
