// The button box through the real binary: a match on autopilot (one human, three bots) outside a
// tournament and one inside a tournament that reaches the table with the lifecycle's points.
#include <gtest/gtest.h>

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

// The clock ends every match 41.2 s after the scene starts; a tournament's table opens 3 s
// later and adds the points a few seconds after that.
constexpr const char* kBoxGameSeconds = "60";

class BoxGameDriverTest : public testing::DriverTestBase {
 protected:
  DriverRun Match(const std::string& setUp) {
    return Run({"--scene", "BoxGame", "--autopilot", "--seconds", kBoxGameSeconds},
               "0 pref set PlayerNumers int 1\n" + setUp, true);
  }
};

TEST_F(BoxGameDriverTest, AMatchOnAutopilotEndsOnTheClockWithTheButtons) {
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"BoxGame"});
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad"), 41.2, 0.05) << "40 s from the start at 1.2 s";
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, "BoxGame");
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  int scored = 0;
  for (const ResultEntry& e : result->entries) {
    ASSERT_TRUE(e.score) << e.name;
    scored += *e.score != 0 ? 1 : 0;
  }
  EXPECT_GE(scored, 2) << "bots punching at random catch the box in 40 s";
}

TEST_F(BoxGameDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BoxGame", "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  for (const ResultEntry& e : result->entries) {
    ASSERT_TRUE(e.points && e.score) << e.name;
    // Four colours: 3, 2, 1, 0 by the rank of the score, equal scores sharing the better place.
    const int better = [&] {
      int n = 0;
      for (const ResultEntry& other : result->entries)
        n += *other.score > *e.score ? 1 : 0;
      return n;
    }();
    const bool draw = result->entries.front().score == 0;
    EXPECT_EQ(*e.points, draw ? 0 : 3 - better) << e.name;
    const std::string total = e.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + total + " int " + std::to_string(*e.points))) << e.name;
  }
}

}  // namespace
}  // namespace sg
