#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/result_line.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;

class HumanRaceDriverTest : public testing::DriverTestBase {
 protected:
  // Every run starts from a fresh store.
  DriverRun Run(std::vector<std::string> args, const std::string& script = {}) {
    return DriverTestBase::Run(std::move(args), script, true);
  }
};

// A race ends when its winner's sequence asks the host for an interstitial. The player's own
// defeat asks once more, earlier; a won race also stores the next scene. One test per level, so
// that the levels race in parallel.
class HumanRaceLevelTest : public HumanRaceDriverTest, public ::testing::WithParamInterface<int> {};

TEST_P(HumanRaceLevelTest, EndsWithExactlyOneWinnerOnAutopilot) {
  constexpr double kBound = 200;
  const int level = GetParam();
  const std::string scene = "lvl " + std::to_string(level);
  const DriverRun run = Run({"--scene", scene, "--autopilot", "--seconds", std::to_string(kBound)},
                            "0 pref set Next Scene int " + std::to_string(level) + "\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{scene});
  const bool playerWon = run.Has("pref Next Scene int " + std::to_string(level % 10 + 1));
  EXPECT_EQ(run.Count("host show_Inter_Ad"), playerWon ? 1 : 2);
  EXPECT_EQ(run.Count("log ad network1 interstitial"), playerWon ? 1 : 2);
  EXPECT_EQ(run.Count("log ad network2 interstitial"), playerWon ? 1 : 2);
  EXPECT_GT(run.TimeOf("host show_Inter_Ad"), 4);
  EXPECT_EQ(run.Has("pref Current Level int 2"), playerWon);

  // One result line: every runner with its place, exactly one winner.
  ASSERT_EQ(run.Count("result "), 1);
  for (const std::string& line : run.lines) {
    const std::optional<ParsedResult> result = ParseResultLine(line);
    if (!result)
      continue;
    EXPECT_EQ(result->game, scene);
    ASSERT_GE(result->entries.size(), 2u);
    EXPECT_EQ(result->entries[0].place, 1);
    EXPECT_GT(result->entries[1].place, 1);
    for (const ResultEntry& runner : result->entries)
      EXPECT_LE(runner.place, int(result->entries.size())) << runner.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HumanRaceLevelTest, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "lvl" + std::to_string(info.param);
                         });

TEST_F(HumanRaceDriverTest, ThePlayerWhoKeepsBoostingWinsAndTheNextSceneComesUp) {
  std::string script = "0 pref set videoAppear int 1\n";
  for (int t = 5; t <= 35; t += 10)  // the race is over by 40 s
    script += std::to_string(t) + " click SpeedBtn\n";
  const DriverRun run = Run({"--scene", "lvl 1", "--autopilot", "--seconds", "80"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_TRUE(run.Has("host show_Inter_Video_Ad 3"));
  EXPECT_TRUE(run.Has("callback GetVideoCallback True"));
  EXPECT_TRUE(run.Has("pref Next Scene int 2"));
  EXPECT_TRUE(run.Has("pref Current Level int 2"));
  EXPECT_TRUE(run.Has("pref Next Level int 3"));
  EXPECT_EQ(run.Count("host show_Inter_Ad"), 1);
}

// During the level Escape pauses it (the back key itself stays ignored there); after the game
// over it opens the menu.
TEST_F(HumanRaceDriverTest, EscapePausesTheLevelAndOpensTheMenuAfterTheGameOver) {
  const std::vector<std::string> args = {"--scene", "lvl 1", "--autopilot", "--seconds", "75"};
  const DriverRun plain = Run(args, "");
  const DriverRun run =
      Run(args, "3 key Escape\n3.5 expect scene lvl 1\n13 key Escape\n70 key Escape\n");
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"lvl 1", "Main Menu"}));
  EXPECT_GT(run.TimeOf("scene Main Menu"), 70);
  // Paused for 10 s: the race ended (its advert) 10 s later.
  const double end = plain.TimeOf("host show_Inter_Ad");
  ASSERT_GT(end, 13);
  EXPECT_NEAR(run.TimeOf("host show_Inter_Ad"), end + 10, 0.05);
  const DriverRun menu =
      Run({"--scene", "lvl 2", "--seconds", "3"}, "1 key Escape\n1.5 click ToMenu\n");
  EXPECT_EQ(menu.Scenes(), (std::vector<std::string>{"lvl 2", "Main Menu"}));
}

TEST_F(HumanRaceDriverTest, TheMenuStartsTheNextLevelAndGoesBackToTheHubByLayout) {
  const DriverRun play = Run({"--scene", "Main Menu", "--seconds", "2"},
                             "0 pref set Next Scene int 7\n0.5 click Play\n");
  EXPECT_EQ(play.Scenes(), (std::vector<std::string>{"Main Menu", "lvl 7"}));
  EXPECT_TRUE(play.Has("log ad network1 rewarded video"));
  const DriverRun back = Run({"--scene", "Main Menu", "--host-layout", "2", "--seconds", "1"},
                             "0 pref set uiTpyeAppear int 2\n0.5 click BackScene\n");
  EXPECT_EQ(back.Scenes(), (std::vector<std::string>{"Main Menu", "GameMain1"}));
  const DriverRun locked =
      Run({"--scene", "Main Menu", "--seconds", "2"}, "0.3 click Right\n0.5 click Play\n");
  EXPECT_EQ(locked.Scenes(), std::vector<std::string>{"Main Menu"});
  EXPECT_TRUE(locked.Has("toast 该角色未解锁"));
}

}  // namespace
}  // namespace sg
