// The party games whose clock ends every match (the button box, the sea battle) through the real
// binary: a match on autopilot (one human, three bots) outside a tournament and one inside a
// tournament that reaches the table with the lifecycle's points.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_result.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::ResultOf;

struct ClockGame {
  const char* scene;
  // Long enough for the table that opens 3 s after the clock and adds the points a few seconds
  // after that.
  const char* seconds;
  double end;           // when the clock ends the match, from the start at 1.2 s
  const char* scoring;  // why at least two colours score
};

void PrintTo(const ClockGame& game, std::ostream* out) {
  *out << game.scene;
}

const ClockGame kClockGames[] = {
    {"BoxGame", "60", 41.2, "bots punching at random catch the box in 40 s"},
    {"SeaBattle", "80", 61.25, "bots sink ships of other colours in a minute"},
};

class ClockMatchDriverTest : public testing::DriverTestBase,
                             public ::testing::WithParamInterface<ClockGame> {
 protected:
  DriverRun Match(const std::string& setUp) {
    return Run({"--scene", GetParam().scene, "--autopilot", "--seconds", GetParam().seconds},
               "0 pref set PlayerNumers int 1\n" + setUp, true);
  }
};

TEST_P(ClockMatchDriverTest, AMatchOnAutopilotEndsOnTheClockWithTheButtons) {
  const ClockGame& game = GetParam();
  const DriverRun run = Match("");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{game.scene});
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad"), game.end, 0.05) << "the clock from 1.2 s";
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, game.scene);
  ASSERT_EQ(result->entries.size(), 4u) << "one human and three bots";
  int scored = 0;
  for (const ResultEntry& e : result->entries) {
    ASSERT_TRUE(e.score) << e.name;
    scored += *e.score != 0 ? 1 : 0;
  }
  EXPECT_GE(scored, 2) << game.scoring;
}

TEST_P(ClockMatchDriverTest, ATournamentMatchReachesTheTableWithItsPoints) {
  const DriverRun run = Match("0 pref set IsCups int 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam().scene, "TournamentScene"}));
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

INSTANTIATE_TEST_SUITE_P(Games, ClockMatchDriverTest, ::testing::ValuesIn(kClockGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace sg
