// The tank game through the real binary, on every arena: battles, deathmatches and flag
// matches with the players' tanks under the autopilot, outside and inside a tournament.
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

// The test parameter is the scene name. The fixtures derived from this one share its launch code,
// and each gets its own list of arenas.
class TanksDriverTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterized test contains a slash, as in
    // "AFlagMatchOnAutopilotEndsOnce/TankFlag1", which would be read as a nested directory.
    std::replace(name.begin(), name.end(), '/', '_');
    dataDir = TempDataDir(name);
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // Starts from an empty store on each call, so the totals checked later come from this match
  // alone. The seed is 1 unless the caller needs a particular course of play.
  DriverRun Match(const std::string& scene, const std::string& setUp, const char* seconds,
                  const char* seed = "1") {
    fs::remove_all(dataDir);
    return RunDriver({"--scene", scene, "--autopilot", "--seconds", seconds, "--seed", seed,
                      "--data-dir", dataDir},
                     setUp);
  }

  std::string dataDir;
};

constexpr const char* kOnePlayer = "0 pref set PlayerNumers int 1\n";
constexpr const char* kInTournament = "0 pref set PlayerNumers int 1\n0 pref set IsCups int 1\n";

// Adds nothing to its base; a type of its own lets the battle tests be instantiated with the
// battle arenas only. The deathmatch fixture below does the same.
class TankBattleDriverTest : public TanksDriverTest {};

TEST_P(TankBattleDriverTest, ABattleOnAutopilotEndsOnceWithOneWinnerOrADraw) {
  // Battles end within the 150 s limit; the buttons follow 2 s later.
  const DriverRun run = Match(GetParam(), kOnePlayer, "155");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1) << "the match ends once";
  ASSERT_EQ(run.Count("result "), 1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{GetParam()});
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->game, GetParam());
  ASSERT_EQ(result->entries.size(), 4u);
  EXPECT_EQ(result->entries[0].place, 1);
  // Tanks may tie for first place, but not all four of them.
  EXPECT_GT(result->entries[3].place, 1) << "somebody lost";
  EXPECT_FALSE(run.Has("pref RedNewCount"));
}

TEST_P(TankBattleDriverTest, ATournamentBattleScoresByDestructionAndLoadsTheTable) {
  // Ten seconds longer than the plain battle: a match that uses its full 150 s opens the table 3 s
  // later, and the table still has to store its totals before the run stops.
  const DriverRun run = Match(GetParam(), kInTournament, "165");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam(), "TournamentScene"}));
  EXPECT_NEAR(run.TimeOf("scene TournamentScene") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  for (const ResultEntry& tank : result->entries) {
    // Missing points become -1, so the lookup below fails with the tank's name instead of reading
    // an empty optional.
    const int points = tank.points.value_or(-1);
    // The table adds the match's points to each colour's total.
    const std::string key = tank.name.substr(6) + "PlayerCount";  // "PlayerRed" -> "Red..."
    EXPECT_TRUE(run.Has("pref " + key + " int " + std::to_string(points))) << tank.name;
  }
  // 3, 2, 1, 0 by place, a same-frame pair sharing the better place (a draw at the time limit
  // or with nobody left follows its own rule).
  const bool draw = result->entries[0].points != 3;
  for (const ResultEntry& tank : result->entries) {
    if (!draw) {
      // Places start at 1, so index 0 is only padding. Two tanks that share place 2 are both
      // expected to have 2 points. The clamp keeps an unexpected place from reading outside the
      // array.
      static constexpr int kByPlace[] = {0, 3, 2, 1, 0};
      EXPECT_EQ(tank.points, kByPlace[std::clamp(tank.place, 1, 4)]) << tank.name;
    }
  }
}

// The last argument names each case after its scene, so a failure shows the arena; such names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arenas, TankBattleDriverTest,
                         ::testing::Values("TankMap1", "TankMap2", "TankMap3", "TankMap4",
                                           "TankMap5", "TankMap6", "TankMap7", "TankMap8"),
                         [](const auto& info) { return info.param; });

class TankDeathmatchDriverTest : public TanksDriverTest {};

TEST_P(TankDeathmatchDriverTest, ADeathmatchEndsOnceAtItsClockAndNeverScoresForATournament) {
  const DriverRun run = Match(GetParam(), kInTournament, "124");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  // A deathmatch has no early end: the 1.2 s start and the 120 s clock put it at 121.2 s, within
  // 0.1 s either way.
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad"), 1.2 + 120, 0.1);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{GetParam()}) << "no table, even in a cup";
  EXPECT_FALSE(run.Has("pref RedNewCount"));
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->entries.size(), 4u);
  // A missing score counts as 0 and fails here too.
  EXPECT_GT(result->entries[0].score.value_or(0), 0) << "bots hit each other in two minutes";
}

INSTANTIATE_TEST_SUITE_P(Arenas, TankDeathmatchDriverTest,
                         ::testing::Values("TankDeathmatch1", "TankDeathmatch2"),
                         [](const auto& info) { return info.param; });

struct FlagRun {
  const char* scene;
  const char* seed;  // a seed whose bots bring a flag home
};

class TankFlagDriverTest : public TanksDriverTest {
 protected:
  // Finds the row for a scene, so "TankFlag1" gives seed "6". An unlisted scene falls back to seed
  // "1", the same as Match's default.
  static FlagRun Run(const std::string& scene) {
    static const FlagRun runs[] = {{"TankFlag1", "6"}, {"TankFlag2", "1"}, {"TankFlag3", "3"}};
    for (const FlagRun& r : runs) {
      if (scene == r.scene)
        return r;
    }
    return {"", "1"};
  }
};

// Played with the default seed and without asking who won, so a capture and a draw both pass.
TEST_P(TankFlagDriverTest, AFlagMatchOnAutopilotEndsOnce) {
  // With no capture the match ends as a draw after 240 s.
  const DriverRun run = Match(GetParam(), kOnePlayer, "245");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Count("host show_Inter_Ad"), 1);
  ASSERT_EQ(run.Count("result "), 1);
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->entries.size(), 6u) << "six tanks with bots";
  EXPECT_FALSE(run.Has("pref RedNewCount"));
}

TEST_P(TankFlagDriverTest, TheFirstCaptureEndsATournamentMatchAndTheTeamTableFollows) {
  // This test needs a capture, so it takes the arena's own seed. If a change in the bots' play
  // makes that seed end in a draw, the score check below fails and another seed has to be found.
  const DriverRun run = Match(GetParam(), kInTournament, "245", Run(GetParam()).seed);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{GetParam(), "TournamentSceneVS"}));
  const std::optional<ParsedResult> result = ResultOf(run);
  ASSERT_TRUE(result);
  // One side brought one flag home: its colours score 1 capture and 3 points, the other 0.
  EXPECT_EQ(result->entries[0].score, 1);
  EXPECT_EQ(result->entries[0].points, 3);
  // Red and yellow form one side and earn the same, so either may be listed first. With
  // PlayerYellow in front, the red total must be 3 and the blue one 0.
  const bool redWon =
      result->entries[0].name == "PlayerRed" || result->entries[0].name == "PlayerYellow";
  // The team table adds them to the two sides' totals.
  EXPECT_TRUE(run.Has(std::string("pref RedPlayerCount int ") + (redWon ? "3" : "0")));
  EXPECT_TRUE(run.Has(std::string("pref BluePlayerCount int ") + (redWon ? "0" : "3")));
  EXPECT_NEAR(run.TimeOf("scene TournamentSceneVS") - run.TimeOf("host show_Inter_Ad"), 3, 0.02);
}

// An arena added here also needs a row in Run, unless seed 1 already leads to a capture there.
INSTANTIATE_TEST_SUITE_P(Arenas, TankFlagDriverTest,
                         ::testing::Values("TankFlag1", "TankFlag2", "TankFlag3"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sg
