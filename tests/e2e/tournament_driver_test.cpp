#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "party/framework/tournament/party_mini_games.h"
#include "support/driver_run.h"

namespace sg {
namespace {

using testing::DriverRun;
using testing::RunDriver;
using testing::TempDataDir;
namespace fs = std::filesystem;

// Whole tournaments played through the real binary, over the stand-ins of mini-games that are
// not built yet: each stand-in goes on to the table with no points, so every series can finish.
class TournamentDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = TempDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }
  DriverRun Run(double seconds, const std::string& script) {
    fs::remove_all(dataDir);
    // Seed 6 draws a random series of three games that are still stand-ins.
    return RunDriver({"--scene", "menu", "--seed", "6", "--seconds", std::to_string(seconds),
                      "--data-dir", dataDir},
                     script);
  }
  std::string dataDir;
};

// The scenes of a run from the first game on, and the games among them.
std::vector<std::string> Games(const std::vector<std::string>& scenes) {
  std::vector<std::string> games;
  for (const std::string& s : scenes) {
    if (PartyMiniGames::OfScene(s) != nullptr)
      games.push_back(s);
  }
  return games;
}

TEST_F(TournamentDriverTest, ARandomTournamentOfThreeGamesFromTheMenuToTheChampions) {
  // Two players with bots: four colours, so each table moves on 8.7 s after it opens.
  const std::string setUp =
      "0.5 click TournamentButton\n"
      "0.7 click Player2\n"
      "0.9 click NeedBotYes\n"
      "1.1 click TournamentRandom\n"
      "6.0 click ContinueTournament\n"
      "6.1 expect scene TournamentScene\n"
      "15.5 click ContinueTournament\n"
      "25.0 click ContinueTournament\n";
  const DriverRun atFinal = Run(35.5, setUp + "35.4 expect scene TournamentScene\n");
  ASSERT_EQ(atFinal.exitCode, 0) << atFinal.lines.back();
  const std::vector<std::string> games = Games(atFinal.Scenes());
  ASSERT_EQ(games.size(), 3u);
  std::set<const MiniGameInfo*> different;
  for (const std::string& g : games)
    different.insert(PartyMiniGames::OfScene(g));
  EXPECT_EQ(different.size(), 3u);
  EXPECT_EQ(atFinal.Scenes(),
            (std::vector<std::string>{"menu", games[0], "TournamentScene", games[1],
                                      "TournamentScene", games[2], "TournamentScene"}));
  // The case opens 4 s after it is shown; the first table moves on 8.7 s after it opens.
  EXPECT_NEAR(atFinal.TimeOf("scene " + games[0]), 1.1 + 4.0, 0.05);
  EXPECT_NEAR(atFinal.TimeOf("scene " + games[1]), 6.0 + 8.7, 0.05);
  EXPECT_TRUE(atFinal.Has("pref Level2name string " + games[1]));
  EXPECT_TRUE(atFinal.Has("pref Level3name string " + games[2]));
  EXPECT_TRUE(atFinal.Has("pref IsCups int 1"));
  EXPECT_TRUE(atFinal.Has("pref TournamentLevelCount int 2"));
  for (const char* colour : {"Red", "Blue", "Green", "Yellow"}) {
    EXPECT_TRUE(atFinal.Has(std::string("pref ") + colour + "PlayerCount int 0")) << colour;
    EXPECT_TRUE(atFinal.Has(std::string("pref ") + colour + "NewCount int 0")) << colour;
  }

  // The menu button shows 2 s after the final result (8.7 s after the last table opened) and
  // leads back to the menu, which ends the tournament.
  const DriverRun home =
      Run(37.5, setUp + "33.6 expect scene TournamentScene\n36.0 click MainMenuButton\n");
  ASSERT_EQ(home.exitCode, 0) << home.lines.back();
  EXPECT_EQ(home.Scenes().back(), "menu");
  EXPECT_FALSE(home.Has("pref IsCups int 1"));
  const DriverRun early = Run(35.0, setUp + "34.5 click MainMenuButton\n");
  EXPECT_EQ(early.exitCode, 3) << "the menu button is not there before 2 s after the result";
}

TEST_F(TournamentDriverTest, ABigTournamentPlaysFiveGamesInThePickedOrder) {
  // One player: three bots, four colours.
  std::string script =
      "0.5 click TournamentButton\n"
      "0.7 click Player1\n"
      "0.9 click TournamentBigButton\n"
      "1.1 click PickSeaBattle\n"
      "1.2 click PickGhost\n"
      "1.3 click PickTanks\n"
      "1.4 click PickNinja\n"
      "1.5 click PickBank\n";
  double at = 2;
  for (int game = 1; game <= 5; ++game) {
    script += std::to_string(at) + " click ContinueTournament\n";
    at += 9.5;
  }
  // The last table opens at 40 s; its menu button shows 8.7 + 2 s later.
  script += "50.9 click MainMenuButton\n";
  const DriverRun run = Run(51.5, script);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  const std::vector<std::string> scenes = run.Scenes();
  ASSERT_EQ(scenes.size(), 12u);
  EXPECT_EQ(scenes[1], "SeaBattle");
  EXPECT_EQ(scenes[3], "Ghost");
  EXPECT_EQ(scenes[5].rfind("TankMap", 0), 0u) << scenes[5];
  EXPECT_EQ(scenes[7], "Ninja");
  EXPECT_EQ(scenes[9], "BankGame");
  for (int table : {2, 4, 6, 8, 10})
    EXPECT_EQ(scenes[table], "TournamentScene");
  EXPECT_EQ(scenes[11], "menu");
}

TEST_F(TournamentDriverTest, ATeamTournamentGoesThroughTheTeamTable) {
  std::string script =
      "0.5 click TournamentButton\n"
      "0.7 click Player4\n"
      "0.9 click TournamentVSButton\n"
      "1.1 click PickFlag3\n"
      "1.2 click PickSoccer\n"
      "1.3 click PickFlag1\n"
      "2.0 click ContinueTournament\n"
      // The team table moves on 4.7 s after it opens.
      "7.0 click ContinueTournament\n"
      "12.0 click ContinueTournament\n"
      "18.8 click MainMenuButton\n";
  const DriverRun run = Run(19.5, script);
  ASSERT_EQ(run.exitCode, 0) << run.lines.back();
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"menu", "TankFlag3", "TournamentSceneVS",
                                                    "Soccer", "TournamentSceneVS", "TankFlag1",
                                                    "TournamentSceneVS", "menu"}));
  EXPECT_NEAR(run.TimeOf("scene Soccer"), 2.0 + 4.7, 0.05);
}

}  // namespace
}  // namespace sg
